// Runs at each scale factor: what the keyboard does where the mouse went. Text selected in a help
// text with the mouse is copied with Ctrl+C, and the keys after a click on a list go to the list; a
// list the keyboard has left is drawn exactly as a list never used.
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"

using namespace testing_support;

// The window with an image loaded, active and idle.
class KeyboardLook : public KeyboardWindow {
protected:
    // A key pressed and released as the window receives it: it goes wherever the focus is.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        testing_support::PressKey(window, key, modifiers);
    }
    void Type(const std::string& text) {
        for (char c : text) QTest::keyClick(window.windowHandle(), c);
    }
    // A click on the text part of a list, as a user comes to it to type.
    void ClickText(QWidget* list) {
        testing_support::ClickText(list);
        Reactivate();
    }
};

// The first words of a help text dragged over with the mouse (the frame standing still, also where
// it cuts the text), then Ctrl+C: the clipboard holds those words; Ctrl+A, which the text's menu
// offers, selects it all. Keys meant to scroll move neither the text nor its frame. A click on a
// list then gives the keys to the list, and Tab goes on to the next list.
TEST_F(KeyboardLook, CtrlCCopiesWhatTheMouseSelectedInAHelpText) {
    const struct {
        const char* page;
        const char* memo;
        int aboveBottom;  // where the frame stands: the memo's top this far above the view's bottom; 0 as opened
        const char* list;  // a list the frame then shows whole
    } cases[] = {
        {"AlterDoorways1", "Memo1", 0, "SSSelect"},
        {"BrasksLab1", "Memo5", 60, "BatLeft"},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    QWindow* handle = window.windowHandle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo);
        ed.Menu(c.page);
        auto* memo = ed.Control<ui::TMemo>(c.memo);
        ASSERT_NE(memo, nullptr);
        ui::TScrollBox* frame = FrameOf(memo);
        ASSERT_NE(frame, nullptr);
        if (c.aboveBottom) {
            frame->SetVertPosition(memo->mapTo(frame->Content(), QPoint(0, 0)).y() - frame->viewport()->height() +
                                   c.aboveBottom);
            ASSERT_FALSE(ShownWhole(memo)) << "the frame cuts the memo";
        }
        QApplication::processEvents();
        const QString text = memo->Text();
        ASSERT_EQ(memo->document()->toPlainText(), text) << "shown, the memo has taken its text in";
        const int scroll = frame->VertPosition();

        // The first three words.
        int end = 0;
        for (int words = 0; words < 3; ++words) end = static_cast<int>(text.indexOf(' ', end + 1));
        ASSERT_GT(end, 0);
        const auto at = [&](int position) {
            QTextCursor cursor(memo->document());
            cursor.setPosition(position);
            return memo->viewport()->mapTo(&window, memo->cursorRect(cursor).center());
        };
        QTest::mousePress(handle, Qt::LeftButton, {}, at(0));
        EXPECT_EQ(frame->VertPosition(), scroll) << "the frame moved at the press";
        for (int position : {end / 2, end}) {
            QTest::mouseMove(handle, at(position));
            EXPECT_EQ(frame->VertPosition(), scroll) << "the frame moved during the drag";
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(end));
        EXPECT_EQ(frame->VertPosition(), scroll) << "the frame moved at the release";
        ASSERT_EQ(memo->textCursor().selectedText().toStdString(), text.left(end).toStdString());

        clipboard->setText(QStringLiteral("nothing copied"));
        ASSERT_EQ(clipboard->text().toStdString(), "nothing copied") << "this platform keeps a clipboard";
        PressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), text.left(end).toStdString());

        const std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
        bool offersSelectAll = false;
        for (const QAction* a : menu->actions()) offersSelectAll |= a->text().startsWith(QStringLiteral("Select All"));
        ASSERT_TRUE(offersSelectAll);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), text.toStdString());
        // Scrolled away from the help text, the frame stays where it is and Ctrl+C still copies.
        const int away = memo->mapTo(frame->Content(), QPoint(0, memo->height())).y() + 1;
        frame->SetVertPosition(away);
        if (frame->VertPosition() == away) {
            clipboard->setText(QStringLiteral("nothing copied"));
            PressKey(Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(clipboard->text().toStdString(), text.toStdString());
            EXPECT_EQ(frame->VertPosition(), away) << "Ctrl+C moved the frame";
            frame->SetVertPosition(scroll);
        }

        const rom::RomImage before = ed.State().RomImage;
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Space, Qt::Key_Right}) {
            PressKey(key);
            EXPECT_EQ(frame->VertPosition(), scroll) << "key " << key << " moved the frame";
            EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << "key " << key << " scrolled the text";
        }
        EXPECT_TRUE(ed.State().RomImage == before);

        // A list the frame shows whole, clicked: the keys are its own.
        auto* list = ed.Control<ui::TComboBox>(c.list);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(ShownWhole(list));
        ClickText(list);
        ASSERT_EQ(QApplication::focusWidget(), list);
        const int was = list->ItemIndex();
        PressKey(was + 1 < list->Count() ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_NE(list->ItemIndex(), was) << "Down after a click on the list";
        EXPECT_FALSE(ed.State().RomImage == before) << "the list's byte written";
        EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
        PressKey(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        EXPECT_NE(next, list);
        EXPECT_TRUE(dynamic_cast<QComboBox*>(next)) << "Tab went to " << (next ? next->objectName().toStdString() : "none");
    }
}

// A list of Brask's Lab clicked in its text part, used in each way a user may, and left: it is
// drawn exactly as a list never used that shows the same entry, and where the entry in effect is
// still the one it showed before the click, exactly as it was drawn then. Until it is left, it
// keeps its edit field and typed text: its own popup and another window taking the keyboard are
// no leaving.
TEST_F(KeyboardLook, AListLeftLooksAsAListNeverUsed) {
    const struct {
        const char* list;
        const char* how;
        std::function<void(ui::TComboBox*)> use;  // after the click, ending with the list left
    } ways[] = {
        {"CrawLeftA", "clicked, then Tab", [&](ui::TComboBox*) { PressKey(Qt::Key_Tab); }},
        {"CrawLeftB", "text naming no entry typed, then a click on another list",
         [&](ui::TComboBox* l) {
             PressKey(Qt::Key_A, Qt::ControlModifier);
             Type("zq");
             EXPECT_EQ(l->Text(), "zq");
             ClickText(ed.Control("CrawLeftJ"));
         }},
        {"CrawLeftC", "an entry's text typed, then Tab",
         [&](ui::TComboBox* l) {
             const int entry = l->ItemIndex() == 1 ? 2 : 1;
             PressKey(Qt::Key_A, Qt::ControlModifier);
             Type(l->Item(entry));
             PressKey(Qt::Key_Tab);
             EXPECT_EQ(l->ItemIndex(), entry);
         }},
        {"CrawLeftD", "the page left and opened again",
         [&](ui::TComboBox*) {
             ed.Menu("Enemies1");
             ed.Menu("BrasksLab1");
         }},
        {"CrawLeftE", "typed, its popup opened and closed, then Tab",
         [&](ui::TComboBox* l) {
             PressKey(Qt::Key_A, Qt::ControlModifier);
             Type("zq");
             PressKey(Qt::Key_F4);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
             Reactivate();
             EXPECT_EQ(l->Text(), "zq") << "the popup took the typing";
             ASSERT_NE(l->lineEdit(), nullptr) << "the list looks left while its popup was open";
             PressKey(Qt::Key_Tab);
         }},
        {"CrawLeftF", "typed, another window active meanwhile, then Tab",
         [&](ui::TComboBox* l) {
             PressKey(Qt::Key_A, Qt::ControlModifier);
             Type("zq");
             QWidget other;
             other.show();
             QApplication::setActiveWindow(&other);
             QApplication::processEvents();
             EXPECT_EQ(l->Text(), "zq") << "another window took the typing";
             ASSERT_NE(l->lineEdit(), nullptr) << "the list looks left while another window was active";
             Reactivate();
             EXPECT_EQ(QApplication::focusWidget(), l);
             PressKey(Qt::Key_Tab);
         }},
        {"CrawLeftG", "an entry's text typed while another window is the active one, then Tab",
         [&](ui::TComboBox* l) {
             // A desktop without a window manager sends the keys to the window all the same.
             QWidget other;
             other.show();
             QApplication::setActiveWindow(&other);
             QApplication::processEvents();
             const int entry = l->ItemIndex() == 1 ? 2 : 1;
             PressKey(Qt::Key_A, Qt::ControlModifier);
             Type(l->Item(entry));
             PressKey(Qt::Key_Tab);
             EXPECT_EQ(l->ItemIndex(), entry) << "the typing left undecided";
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ed.Menu("BrasksLab1");  // with no list focused
        auto* list = ed.Control<ui::TComboBox>(way.list);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(ShownWhole(list));
        const QImage unused = list->grab().toImage();
        const int was = list->ItemIndex();
        ClickText(list);
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_FALSE(list->grab().toImage() == unused) << "the list shows no sign of being typed in";
        way.use(list);
        Reactivate();
        ASSERT_NE(QApplication::focusWidget(), list);

        const QImage left = list->grab().toImage();
        EXPECT_TRUE(left == NeverUsedLook(list)) << "drawn otherwise than a list never used";
        EXPECT_TRUE(list->ItemIndex() != was || left == unused) << "drawn otherwise than before the click";
    }
}
