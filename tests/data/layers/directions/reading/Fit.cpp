// The reading may not reach the appearance, the inset controls or a real service.
#include "appearance/Appearance.h"
#include "insetcontrols/InsetControls.h"
#include "platform/Pointer.h"
#include "platform/qt/QtPointer.h"
#include "reading/Reading.h"
// A path with steps back is the folder it lands in, and no folder above the
// source; a path that lands back in the reading's own folder is the reading's.
#include "reading/../appearance/Appearance.h"
#include "../appearance/Appearance.h"
#include <dialog/../insetcontrols/InsetControls.h>
#include "../../outside/Secret.h"
#include "dialog/../reading/Reading.h"
#include "./../shell/Local.h"
