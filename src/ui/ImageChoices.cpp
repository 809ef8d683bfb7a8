/*
 * Keeps one list for the whole application of controls and what each showed when marked, and
 * writes that back for one window's controls on request.
 */
#include "ImageChoices.h"

#include <string>
#include <vector>

#include <QPointer>

namespace ui {

namespace {

struct Marked {
    QPointer<QWidget> control;
    int index = -1;
    std::string text;
};

std::vector<Marked>& AllMarked() {
    static std::vector<Marked> marked;
    return marked;
}

}  // namespace

// Marking a list twice adds a second record, and the later one wins because it is restored last.
void NamesTheImage(TComboBox* list) { AllMarked().push_back({list, list->ItemIndex(), list->Text()}); }

void NamesTheImage(TPanel* caption) { AllMarked().push_back({caption, -1, caption->Caption()}); }

void ForgetImageChoices(QWidget* window) {
    std::vector<Marked>& marked = AllMarked();
    // Controls of windows that are gone are dropped from the list on the way.
    std::erase_if(marked, [](const Marked& m) { return m.control.isNull(); });
    // Relies on the erase above, as m.control is followed without a null check.
    for (const Marked& m : marked) {
        if (m.control->window() != window->window()) continue;
        if (auto* list = dynamic_cast<TComboBox*>(m.control.data())) {
            list->SetItemIndex(m.index);
            // With index -1 no entry says what the list showed, so its text is restored too.
            if (m.index < 0) list->SetText(m.text);
        } else if (auto* panel = dynamic_cast<TPanel*>(m.control.data())) {
            panel->SetCaption(m.text);
        }
    }
}

}  // namespace ui
