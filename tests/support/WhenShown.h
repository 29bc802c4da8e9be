#pragma once
// Answers a real modal dialog the way a user would: a timer finds the modal
// dialog once it is up and runs the answer on it.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace support {

// Runs `answer` on the next modal dialog of type D once it is shown, and
// again on later ticks while that dialog stays up: a file dialog may not take
// a selection before its folder has been read.
template <class D>
void WhenShown(std::function<void(D&)> answer) {
  struct State {
    QPointer<D> dialog;
    bool answered = false;
  };
  // The application owns the poll, so a poll still waiting when the tests end goes with it.
  auto* poll = new QTimer(QCoreApplication::instance());
  auto state = std::make_shared<State>();
  QObject::connect(poll, &QTimer::timeout, [poll, answer, state] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    const bool up = dialog && dialog->isVisible();
    if (state->answered && (!up || dialog != state->dialog)) {
      poll->stop();  // that dialog is gone: the next one is another test step's
      poll->deleteLater();
      return;
    }
    if (!up) return;
    state->dialog = dialog;
    state->answered = true;
    answer(*dialog);
  });
  poll->start(10);
}

}  // namespace support
