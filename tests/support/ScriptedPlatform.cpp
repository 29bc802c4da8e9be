/*
 * Builds the platform the program runs on from this object's doubles, with real services put in
 * where the caller gives them. The constructor and With share Compose, so both wire the services
 * alike; With returns a new Platform and leaves the one behind Get as it was.
 */
#include "ScriptedPlatform.h"

#include <type_traits>

namespace support {

// platform_ is declared after the doubles, so they are already constructed when Compose picks
// them.
ScriptedPlatform::ScriptedPlatform() : platform_(Compose({})) {}

platform::Platform ScriptedPlatform::With(const RealServices& real) { return Compose(real); }

platform::Platform ScriptedPlatform::Compose(const RealServices& real) {
  // The real service where one is given, else its double.
  const auto either = [](auto* given, auto& scripted) -> std::remove_pointer_t<decltype(given)>& {
    // The return type is the interface that the pointer names, so real service and double come
    // back as the same type.
    if (given) return *given;
    return scripted;
  };
  // The order is positional and has to follow Platform's own members.
  return platform::Platform{either(real.dataPlace, dataPlace),
                            either(real.instanceGuard, instanceGuard),
                            clipboard,
                            either(real.fileDialog, fileDialog),
                            either(real.colourDialog, colourDialog),
                            either(real.fontDialog, fontDialog),
                            either(real.trayIcon, tray),
                            either(real.pointer, pointer),
                            either(real.hotKeys, hotKeys),
                            downloader,
                            launcher,
                            systemInfo,
                            clock,
                            random,
                            either(real.process, process),
                            messageBox,
                            either(real.dialogSettings, dialogSettings)};
}

}  // namespace support
