// The one file that may read the environment, and only as its exception says.
#include <QtGlobal>

namespace shell {

QString AuthorSiteHost() { return qEnvironmentVariable("LADOVIR_SITE_HOST"); }
QString AuthorHome() { return QString::fromLocal8Bit(qgetenv("HOME")); }  // refused

}  // namespace shell
