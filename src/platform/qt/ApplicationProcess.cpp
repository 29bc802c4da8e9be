#include "platform/qt/ApplicationProcess.h"

#include <QCoreApplication>

#include "platform/qt/decoders/ChildGroup.h"

namespace platform {

void ApplicationProcess::End() {
  // The end may come from inside the wait for a metafile's decoder, which
  // would hold it up until the decoder's time ran out: its group goes now,
  // and so does any a slide show's thread waits on.
  ChildGroup::StopAll();
  QCoreApplication::exit(0);
}

}  // namespace platform
