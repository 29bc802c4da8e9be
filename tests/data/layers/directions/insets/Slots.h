#pragma once
#include "dialog/Dialog.h"
