#ifndef MODALTESTSUPPORT_H
#define MODALTESTSUPPORT_H

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace TestSupport {

// Runs `answer` on the modal window of type D (a QMessageBox, a QFileDialog...) once it is
// shown: call it just before the code that opens the window and runs its own event loop.
// It looks for the window until it is there, never at a fixed moment, so a window that comes
// late on a loaded machine is still answered. A window still up after its answer (a file
// dialog busy with its directory ignores the first accept now and then) is answered again,
// and rejected in the end, so that a test never waits for ever on a modal loop; a window
// that never comes stops the watch after a minute, before it can answer another test's.
template <class D>
void whenModal(std::function<void(D *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto answered = std::make_shared<QPointer<D>>();
    auto asked = std::make_shared<bool>(false);
    auto tries = std::make_shared<int>(0);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, answered, asked, tries, waited]() {
        if (*asked) {
            D *dialog = answered->data();
            if (!dialog || !dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
            } else if (++*tries < 100) {
                if (*tries % 10 == 0)
                    answer(dialog);
            } else {
                dialog->reject();
            }
            return;
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<D *>(w);
            if (dialog && dialog->isVisible()) {
                *asked = true;
                *answered = dialog;
                answer(dialog);
                return;
            }
        }
        if (++*waited > 6000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace TestSupport

#endif // MODALTESTSUPPORT_H
