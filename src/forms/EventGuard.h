#pragma once
// The error boundary of the toolkit: no C++ exception ever unwinds through Qt.
// Every event raised to the program's handlers passes through Guarded, which
// catches, reports on stderr and lets the program go on.

#include <QString>
#include <functional>
#include <utility>

namespace forms {

// Runs the work; an exception is reported as "<where>_<event>: <message>".
// Returns false when the work failed.
bool Guarded(const QString& where, const char* event, const std::function<void()>& work);

// Raises one event: calls a copy of the handler (a handler may rewire
// itself), if there is one, inside the error boundary.
template <class Handler, class... Args>
void Raise(const QString& where, const char* event, const Handler& handler, Args&&... args) {
  if (!handler) return;
  Handler copy = handler;
  Guarded(where, event, [&] { copy(std::forward<Args>(args)...); });
}

// How many errors the boundary has caught so far (tests read it).
long long CaughtErrorCount();

}  // namespace forms
