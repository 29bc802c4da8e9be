/*
 * Runs a handler's work and stops C++ exceptions there: an error is counted and written to stderr,
 * and the caller gets false instead of an exception.
 */
#include "forms/EventGuard.h"

#include <cstdio>
#include <exception>

#include "forms/Error.h"

namespace forms {
namespace {
long long caughtErrors = 0;

void Report(const QString& where, const char* event, const QString& message) {
  ++caughtErrors;
  std::fprintf(stderr, "ladovir: error in %s_%s: %s\n", qPrintable(where), event, qPrintable(message));
}
}  // namespace

bool Guarded(const QString& where, const char* event, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Error& e) {
    // Error has its own clause ahead of the general ones so that its number is reported, as in 380
    // followed by the description.
    Report(where, event, QStringLiteral("%1 %2").arg(e.Number()).arg(e.Description()));
  } catch (const std::exception& e) {
    Report(where, event, QString::fromUtf8(e.what()));
  } catch (...) {
    Report(where, event, QStringLiteral("unknown error"));
  }
  return false;
}

long long CaughtErrorCount() { return caughtErrors; }

}  // namespace forms
