// The tray is a leaf: it uses the toolkit and the platform, never a subsystem.
#include "forms/Label.h"
#include "platform/TrayIcon.h"
#include "shell/Shell.h"
