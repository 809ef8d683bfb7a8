// The looks the application's style gives every control of a kind: a control a keyboard user walks to
// shows the focus mark while it has the focus, also a kind the editor has no code for, and a list's
// typing field stands inside the mark, laid out again when the list comes to a screen of another
// scale.
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/FocusMark.h"
#include "support/Wait.h"
#include "ui/Colors.h"
#include "ui/Controls.h"

using namespace testing_support;

namespace {

// A maroon page, as the editor's, in an active window.
class FocusRing : public ::testing::Test {
protected:
    void SetUp() override {
        page.resize(300, 100);
        ui::SetColor(&page, ui::clMaroon);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(WaitActive(&page));
    }

    // What is wrong with the mark `w` shows once it has the focus and `then` has run.
    std::string MarkFault(QWidget* w, const std::function<void()>& then = [] {}) {
        w->clearFocus();
        const QImage unfocused = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(w->hasFocus());
        then();
        const qreal ratio = w->devicePixelRatioF();
        const QImage focused = w->grab().toImage();
        return FocusMarkFault(focused, unfocused, focused.rect(), ratio, ui::ToQRgb(ui::clMaroon), FieldOf(w, ratio));
    }

    QWidget page;
};

}  // namespace

// A push button and a check box, which the editor has none of: the style marks them as it marks
// its lists and radio buttons, the check box's indicator and caption inside the ring.
TEST_F(FocusRing, AKindOfTabStopWithNoCodeOfItsOwnShowsIt) {
    const struct {
        const char* kind;
        std::function<QWidget*(QWidget*)> make;
    } kinds[] = {
        {"push button", [](QWidget* p) { return new QPushButton(QStringLiteral("Apply"), p); }},
        {"check box", [](QWidget* p) { return new QCheckBox(QStringLiteral("Tile 40"), p); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        std::unique_ptr<QWidget> w(kind.make(&page));
        w->setGeometry(10, 10, 61, kind.kind == std::string("push button") ? 25 : 17);
        w->show();
        EXPECT_EQ(MarkFault(w.get()), "");
    }
}

// However the typing field stood before, the list lays it out inside the ring when Qt tells it that
// it stands on another screen: the field's rectangle is counted in the new screen's device pixels.
TEST_F(FocusRing, AListOnAScreenOfAnotherScaleKeepsItsTypingFieldInsideIt) {
    ui::TComboBox list(&page, "List", 10, 10, 145, 21);
    list.SetItems({"Entry", "Another"});
    list.SetItemIndex(0);
    const auto toAnotherScreen = [&] {
        ASSERT_NE(list.lineEdit(), nullptr);
        list.lineEdit()->setGeometry(list.rect());
        QEvent moved(QEvent::ScreenChangeInternal);
        QApplication::sendEvent(&list, &moved);
    };
    EXPECT_EQ(MarkFault(&list, toAnotherScreen), "");
}
