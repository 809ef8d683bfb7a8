// The input the file dialogs' tests send through the X server, and how they know the program has
// taken it.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPoint>
#include <QStyleHints>
#include <QTest>
#include <QtMath>

namespace testing_support {

// Counts the input events of `type` that reach a window of the program (of a key event, only those
// of `key`, where one is given), each once the program has handled it and what it did at once (a
// call queued behind it): a step is over once its input is, whatever the dialog did with it.
class Handled : public QObject {
public:
    explicit Handled(QEvent::Type type, Qt::Key key = Qt::Key_unknown) : type_(type), key_(key) {
        qApp->installEventFilter(this);
    }
    ~Handled() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool keyEvent = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
        if (o->isWindowType() && e->type() == type_ &&
            (key_ == Qt::Key_unknown || !keyEvent || static_cast<QKeyEvent*>(e)->key() == key_))
            QMetaObject::invokeMethod(this, [this] { ++count; }, Qt::QueuedConnection);
        return false;
    }

private:
    QEvent::Type type_;
    Qt::Key key_;
};

// Qt pairs a press with the press before it into a double click where both came within the
// double-click time at nearly the same place, in any window: a step's click on the row an earlier
// step clicked last would act as a double click. So each press a test sends stands apart in time
// from the last one near it (the server stamps a press no earlier than it is sent).
class PressesApart {
public:
    // Waits, where `at` (device pixels of the screen) lies near the last press, until a press there
    // would pair with none.
    void Before(QPoint at) const {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const int near = qCeil(hints->mouseDoubleClickDistance() * qApp->devicePixelRatio()) + 1;
        if (!since_.isValid() || (at - at_).manhattanLength() > 2 * near) return;
        const qint64 rest = hints->mouseDoubleClickInterval() + 1 - since_.elapsed();
        if (rest > 0) QTest::qWait(static_cast<int>(rest));
    }
    // A press at `at`, sent and read by the server: its time counts from now, no earlier.
    void Pressed(QPoint at) {
        at_ = at;
        since_.start();
    }

private:
    QPoint at_;
    QElapsedTimer since_;
};

}  // namespace testing_support
