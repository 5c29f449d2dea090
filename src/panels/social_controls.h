// Small pieces the guild, friends and travel windows share: click spots placed in twips, list
// boxes of outside text (plain, Windows-1252), the Yes/No question titled "Demande", and the local
// player's name as the lists compare it.
#pragma once

#include "core/fixed_text.h"
#include "core/player_table.h"
#include "platform/dialogs.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "widgets/click_label.h"

#include <QListWidget>

#include <string>
#include <string_view>

namespace client {

// A transparent click spot of `window` (twips), calling `click` on a left click.
template <class W, class P>
ClickLabel* MakeSpot(W* window, P* parent, const char* name, int left, int top, int width, int height,
                     void (W::*click)()) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    label->setCursor(Qt::PointingHandCursor);
    QObject::connect(label, &ClickLabel::clicked, window, click);
    return label;
}

inline QListWidget* MakeList(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return list;
}

// List items hold plain text; nothing in them is interpreted.
inline void AddListText(QListWidget* list, std::string_view text) {
    list->addItem(ToQString(text));
}
inline std::string ListText(const QListWidget* list, int row) {
    const QListWidgetItem* item = list->item(row);
    return item ? FromQString(item->text()) : std::string();
}
inline std::string ListTexts(const QListWidget* list, std::string separator = "|") {
    std::string out;
    for (int i = 0; i < list->count(); ++i) out += (i ? separator : "") + ListText(list, i);
    return out;
}
// The selected entry as listed; "" when none is selected.
inline std::string SelectedText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? FromQString(item->text()) : std::string();
}

// Yes/No box titled "Demande"; true on Yes.
inline bool AskYesNo(std::string_view question) {
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Demande") == MsgResult::Yes;
}

inline std::string LocalPlayerName() {
    return PlayerNameOf(LocalSlot);
}

} // namespace client
