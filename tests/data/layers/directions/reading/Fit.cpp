// The reading may not reach the appearance, the inset controls or a real service.
#include "appearance/Appearance.h"
#include "insetcontrols/InsetControls.h"
#include "platform/Pointer.h"
#include "platform/qt/QtPointer.h"
#include "reading/Reading.h"
