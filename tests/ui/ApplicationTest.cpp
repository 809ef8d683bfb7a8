#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include "ui/Application.h"
#include "ui/Controls.h"

namespace {

// Runs the event loop until a timer ends it, twice: should the machine stall so long that the
// first timer is due before the queue has emptied, the pass still comes in the second loop.
void RunLoop() {
    for (int i = 0; i < 2; ++i) {
        QEventLoop loop;
        QTimer::singleShot(25, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// An object that takes posted events, optionally posting itself more.
class Receiver : public QObject {
public:
    int received = 0;
    int repost = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++received;
        if (repost > 0) {
            --repost;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return true;
    }
};

void Post(Receiver& r) { QCoreApplication::postEvent(&r, new QEvent(QEvent::User)); }

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Installs an idle handler for one test and lets the loop settle, so that each test starts
// with nothing pending.
class Idle : public ::testing::Test {
protected:
    void SetUp() override {
        ui::TApplication::Instance().SetOnIdle([this](bool& done) {
            ++passes;
            if (handler) handler(done);
        });
        RunLoop();
        passes = 0;
    }
    void TearDown() override { ui::TApplication::Instance().SetOnIdle(nullptr); }

    int passes = 0;
    std::function<void(bool&)> handler;
};

TEST_F(Idle, NothingHappeningRunsNoPass) {
    RunLoop();
    EXPECT_EQ(passes, 0);
}

TEST_F(Idle, OnePassEachTimeTheQueueEmpties) {
    Receiver r;
    Post(r);
    Post(r);
    RunLoop();
    EXPECT_EQ(r.received, 2);
    EXPECT_EQ(passes, 1);

    RunLoop();
    EXPECT_EQ(passes, 1);

    Post(r);
    RunLoop();
    EXPECT_EQ(passes, 2);
}

TEST_F(Idle, WaitsUntilEventsPostedByEventsAreHandled) {
    Receiver r;
    r.repost = 3;
    int receivedAtPass = -1;
    handler = [&](bool&) { receivedAtPass = r.received; };
    Post(r);
    RunLoop();
    EXPECT_EQ(r.received, 4);
    EXPECT_EQ(receivedAtPass, 4);
    EXPECT_EQ(passes, 1);
}

TEST_F(Idle, WhatTheHandlerRepaintsDoesNotWakeItAgain) {
    QWidget window;
    window.resize(120, 60);
    auto* counter = new PaintCounter;
    counter->setParent(&window);
    counter->setGeometry(0, 0, 40, 40);
    auto* label = new ui::TLabel(&window, "Label", 50, 0, 60, 20, "");
    auto* image = new ui::TImage(&window, "Image", 50, 30, 20, 20);
    window.show();
    RunLoop();
    passes = 0;
    counter->paints = 0;

    handler = [&](bool&) {
        counter->update();
        window.repaint();
        label->SetCaption(std::to_string(passes));
        image->Canvas().SetPixel(passes % 20, 0, ui::clMaroon);
    };
    Receiver r;
    Post(r);
    RunLoop();
    EXPECT_EQ(passes, 1);
    EXPECT_GT(counter->paints, 0);
}

TEST_F(Idle, AHandlerThatAsksForMoreRunsAgain) {
    handler = [&](bool& done) { done = passes >= 3; };
    Receiver r;
    Post(r);
    RunLoop();
    EXPECT_EQ(passes, 3);
}

TEST_F(Idle, AThrowingHandlerIsShownAndTheLoopGoesOn) {
    const auto saved = ui::AppServices().ShowError;
    std::vector<std::string> errors;
    ui::AppServices().ShowError = [&](const std::string& m) { errors.push_back(m); };
    handler = [](bool&) { throw std::runtime_error("idle failed"); };
    Receiver r;
    Post(r);
    RunLoop();
    Post(r);
    RunLoop();
    ui::AppServices().ShowError = saved;
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"idle failed", "idle failed"}));
}

// The hold over a page's layout takes the mouse grab only from nobody, gives it back when it
// ends or when a dialog is about to wait, and never takes it from a control that has it.
TEST(PageLayoutHold, TakesTheGrabOnlyFromNobodyAndGivesItBack) {
    ASSERT_EQ(QWidget::mouseGrabber(), nullptr);
    {
        const ui::PageLayoutHold outer;
        QWidget* standIn = QWidget::mouseGrabber();
        ASSERT_NE(standIn, nullptr);
        EXPECT_FALSE(standIn->isVisible());
        {
            const ui::PageLayoutHold inner;
            EXPECT_EQ(QWidget::mouseGrabber(), standIn);
        }
        EXPECT_EQ(QWidget::mouseGrabber(), standIn) << "an inner hold leaves the outer one";
        ui::PageLayoutHold::End();
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "a dialog gets the mouse";
    }
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    QWidget control;
    control.show();
    control.grabMouse();
    {
        const ui::PageLayoutHold hold;
        EXPECT_EQ(QWidget::mouseGrabber(), &control);
    }
    EXPECT_EQ(QWidget::mouseGrabber(), &control);
    control.releaseMouse();
}

// The title is what the user sees; the settings stay in the file they were kept in.
TEST(Application, Title) {
    auto& app = ui::TApplication::Instance();
    const std::string before = app.Title();
    const QString settings = QSettings().fileName();
    app.SetTitle("Some Title");
    EXPECT_EQ(app.Title(), "Some Title");
    EXPECT_EQ(QSettings().fileName(), settings);
    EXPECT_TRUE(settings.endsWith(QStringLiteral("/Drovnik/Drovnik 2.0.conf"))) << settings.toStdString();
    app.SetTitle(before);
}

}  // namespace
