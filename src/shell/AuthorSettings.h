#pragma once
// Where the author is reached: the host of the author's web site and the
// mailbox of the mail links. Both are settings of this build, overridable
// from the environment (LADOVIR_SITE_HOST, LADOVIR_MAILBOX) so that a
// packager can point them at the real site and mailbox.

#include <QString>

namespace shell {

inline constexpr auto DefaultAuthorSiteHost = "example.org";
inline constexpr auto DefaultAuthorMailbox = "author@example.org";

QString AuthorSiteHost();
QString AuthorMailbox();

}  // namespace shell
