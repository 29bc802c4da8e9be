#pragma once
#include "platform/TrayIcon.h"
#include "platform/qt/QtTrayIcon.h"
