// Pins of the log-in section are the user's like those of the upper four:
// pinned, kept through the end of work, and shown again after the next
// start's log-in.

#include <gtest/gtest.h>

#include <memory>

#include "LogInGesture.h"
#include "ShellProbe.h"
#include "ShownShellFixture.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "shell/Shell.h"

namespace {

class SavedPinsTest : public shelltest::ShownShellFixture {
 protected:
  // The name typed on page 5.1, opened by a click on section 5's header.
  void LogIn(const QString& name) {
    ClickHeader(5);
    ASSERT_TRUE(DialogOpen());
    ASSERT_EQ(F().dialog.SupMenuSection, 5);
    support::EnterName(*input, F(), name);
    ASSERT_TRUE(ShellProbe::Authenticated(F().shell));
  }
  // A page frame dragged by its caption band onto the panel's background.
  void Pin(forms::Frame& frame) {
    input->Drag(frame, QPointF(60, 60), F().Picture1, QPointF(200, F().Picture1.Height() - 300));
  }
  void Restart() {
    input.reset();
    form.reset();
    Start();
    input = std::make_unique<support::UserInput>(*form);
    ASSERT_TRUE(input->WindowShown());
  }
};

TEST_F(SavedPinsTest, TheLogInSectionsPinsShowAgainAfterTheNextLogIn) {
  const QString name = QStringLiteral("Анна");
  ASSERT_NO_FATAL_FAILURE(LogIn(name));
  Pin(F().Frame1);  // "Авторизоваться"
  Pin(F().Frame2);  // "Действия пользователя"
  ASSERT_TRUE(F().panel.PinnedFrameFlags(5, 1, 1));
  ASSERT_TRUE(F().panel.PinnedFrameFlags(5, 1, 2));

  // The end of work by its item on page 2.1, and a new start.
  F().dialog.SectionPage[2] = 1;
  ClickHeader(2);
  ASSERT_TRUE(DialogOpen());
  ASSERT_EQ(F().Label11.Caption(), QStringLiteral("Завершить текущий сеанс работы в программе"));
  input->Click(F().Label11);
  ASSERT_EQ(processEnds, 1);
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_FALSE(Sec(5).slots[0]->Visible()) << "nobody is logged in yet";

  ASSERT_NO_FATAL_FAILURE(LogIn(name));
  const forms::PictureBox& inset = *Sec(5).inset;
  const struct {
    int slot;
    const char* caption;
  } shown[] = {{1, "Авторизоваться"}, {3, "Действия пользователя"}};
  EXPECT_TRUE(inset.Visible());
  EXPECT_EQ(inset.Height(), 2 * F().insets.InsetSlotHeight());
  EXPECT_GT(inset.Top(), Sec(5).header->Top() + Sec(5).header->Height()) << "below its header";
  for (const auto& s : shown) {
    SCOPED_TRACE(s.caption);
    const forms::Label& slot = *Sec(5).slots[s.slot - 1];
    EXPECT_TRUE(slot.Visible());
    EXPECT_EQ(slot.Caption(), QString::fromUtf8(s.caption));
    EXPECT_GE(slot.Top(), 0);
    EXPECT_LE(slot.Top() + slot.Height(), inset.Height()) << "inside its inset";
  }
  EXPECT_LE(inset.Top() + inset.Height(), F().Picture1.Height() - 120) << "inside the panel";
  EXPECT_FALSE(Sec(6).header->Visible()) << "the work ended cleanly: no report section";
}

}  // namespace
