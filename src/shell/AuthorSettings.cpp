/*
 * Each call reads the environment afresh, and a variable that is unset, empty or only white space
 * gives way to the built-in default.
 */
#include "shell/AuthorSettings.h"

#include <QtGlobal>

namespace shell {
namespace {

QString Setting(const char* variable, const char* fallback) {
  const QString value = qEnvironmentVariable(variable).trimmed();
  return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

}  // namespace

QString AuthorSiteHost() { return Setting("LADOVIR_SITE_HOST", DefaultAuthorSiteHost); }

QString AuthorMailbox() { return Setting("LADOVIR_MAILBOX", DefaultAuthorMailbox); }

}  // namespace shell
