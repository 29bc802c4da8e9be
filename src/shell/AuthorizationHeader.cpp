// The end of the authorization: the title of section 5 fades to black, the
// header goes and section 6 rises into its place.

#include <cmath>

#include "dialog/SupMenuSettings.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

void Shell::OpenMenu1521FiMN1() { CloseSection(5, AuthorizationHeaderClosed, form.AuthorizationLabelTimer); }

void Shell::AuthorizationLabelTimer_Timer() {
  FadeSectionTitle(5);
  form.Picture23.SetVisible(false);
  form.Label91.SetVisible(false);
  if (HeaderFadeAlpha > 0) return;

  form.AuthorizationLabelTimer.SetEnabled(false);
  form.Picture20.SetVisible(false);
  HeaderFadeAlpha = 255;
  SlideTargetTop = static_cast<qint32>(form.Picture15.Visible() ? form.Picture15.Top() + form.Picture15.Height() + 120
                                                                : form.Picture5.Top() + form.Picture5.Height() + 105);
  // Section 6 rises one step per 200 passes. The loop gives up when the
  // window has gone or the steps stop moving the header.
  const double step = dialog::Settings(form).DropSpeed * 4.0;
  const double distance = form.Picture18.Top() - SlideTargetTop;
  const qint64 maxPasses = (static_cast<qint64>(std::max(0.0, distance) / step) + 2) * 200 * 4;
  for (qint64 pass = 0; form.Picture18.Top() > SlideTargetTop && pass < maxPasses && !WorkEnded; ++pass) {
    forms::DoEvents();
    if (++form.AnimationPassCounter < 200) continue;
    form.Picture23.SetVisible(false);
    Skip([&] { form.Picture23.SetHeight(form.Picture23.Height() - step); });
    form.Picture18.SetTop(form.Picture18.Top() - step);
    form.Picture24.SetTop(form.Picture24.Top() - step);
    form.AnimationPassCounter = 0;
  }
  if (form.Picture18.Top() > SlideTargetTop) {
    const double rest = form.Picture18.Top() - SlideTargetTop;
    form.Picture18.SetTop(SlideTargetTop);
    form.Picture24.SetTop(form.Picture24.Top() - rest);
  }
  // The group of the password items goes with the authorization.
  form.panel.PinnedFrameFlags(2, 2, 1) = false;
  if (dialog::Settings(form).SectionPage[2] == 2) {
    form.Label56.SetVisible(false);
    form.insets.HideSecondInfMenuLabel();
    form.insets.SecondInfMenuParam();
  }
}

}  // namespace shell
