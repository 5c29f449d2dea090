// The data editors' shared frame, labels, bars and sound list.
#include "editors/editor_widgets.h"

#include "editors/editor_trap.h"

#include "widgets/player_window.h"
#include "widgets/window_links.h"
#include "platform/paths.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace client {

// The flags are set one by one so that the title bar has a close button, which the layer toolbar
// and the attribute dialogs do without.
void SetupEditorWindow(QWidget* window, const char* name, std::string_view caption, int width, int height) {
    window->setObjectName(name);
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setWindowTitle(ToQString(caption));
    window->setFixedSize(width, height);
}

// adjustSize comes after the text, since the label takes its size from it; a caller that changes
// the text later has to call it again.
QLabel* MakeCaption(QWidget* parent, const char* name, std::string_view text, int x, int y) {
    QLabel* label = MakeLabel(parent, text);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The click runs under the trap, and parent is the context of the connection, so it ends when
// either the label or the parent is destroyed.
ClickLabel* MakeClickCaption(QWidget* parent, const char* name, std::string_view text, int x, int y,
                             std::function<void()> click) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(text));
    label->setCursor(Qt::PointingHandCursor);
    label->move(x, y);
    label->adjustSize();
    QObject::connect(label, &ClickLabel::clicked, parent, Trapped(std::move(click)));
    return label;
}

namespace {
// Both labels get their own copy of the action, so icon and caption do the same. The caption
// starts 20 pixels right of the icon.
EditorButtonPair MakePair(QWidget* parent, const char* captionName, const char* iconName, int x, int y,
                          std::string_view caption, QChar icon, const std::function<void()>& action) {
    EditorButtonPair pair;
    pair.icon = MakeClickCaption(parent, iconName, {}, x, y, action);
    // The symbol is set afterwards as Unicode because MakeClickCaption takes Windows-1252 text,
    // which has neither U+2714 nor U+2716. The size is then measured again, as the first
    // adjustSize saw an empty label.
    pair.icon->setText(QString(icon));
    pair.icon->adjustSize();
    pair.caption = MakeClickCaption(parent, captionName, caption, x + 20, y, action);
    return pair;
}
} // namespace

EditorButtonPair MakeSaveLabels(QWidget* parent, const char* captionName, const char* iconName, int x, int y,
                                std::function<void()> save) {
    return MakePair(parent, captionName, iconName, x, y, "Sauvegarder", QChar(0x2714), save);
}

EditorButtonPair MakeCancelLabels(QWidget* parent, const char* captionName, const char* iconName, int x,
                                  int y, std::function<void()> cancel) {
    return MakePair(parent, captionName, iconName, x, y, "Annuler", QChar(0x2716), cancel);
}

namespace {

// Qt's text boxes give lines ended by \n alone, while the stored texts use \r\n: "a\nb" becomes
// "a\r\nb". WithoutCr goes the other way.
std::string WithCrLf(const QString& shown) {
    std::string out;
    for (char c : FromQString(shown)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Only a \r directly before a \n is dropped; a lone one stays in the text. The bound is checked
// first, so a \r at the very end does not read past it.
QString WithoutCr(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    return ToQString(plain);
}

} // namespace

std::string MultiLineText(const QPlainTextEdit* box) {
    return WithCrLf(box->toPlainText());
}
std::string MultiLineText(const QTextEdit* box) {
    return WithCrLf(box->toPlainText());
}
void SetMultiLineText(QPlainTextEdit* box, std::string_view text) {
    box->setPlainText(WithoutCr(text));
}
void SetMultiLineText(QTextEdit* box, std::string_view text) {
    box->setPlainText(WithoutCr(text));
}

// The low byte is red, then green, then blue: 0x000080FF gives red 255, green 128, blue 0. The
// cast to unsigned keeps the shifts free of the sign, and the top byte is ignored.
void SetLabelColour(QLabel* label, int32_t systemColour) {
    const auto c = static_cast<uint32_t>(systemColour);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    label->setPalette(palette);
}

QScrollBar* MakeBar(QWidget* parent, const char* name, int min, int max, int x, int y, int width) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(x, y, width, 17);
    SetBarRange(bar, min, max);
    bar->setValue(min);
    return bar;
}

// A max below min fixes the bar at min, as for a table without entries.
void SetBarRange(QScrollBar* bar, int min, int max) {
    bar->setRange(min, std::max(min, max));
}

// Clamped while still 64 bits wide: 5000000000 on a bar from 0 to 100 gives 100, whereas a cast to
// int first would lose the high bits.
void SetBarValue(QScrollBar* bar, int64_t value) {
    bar->setValue(static_cast<int>(std::clamp<int64_t>(value, bar->minimum(), bar->maximum())));
}

// Can be called again for a window already open: it is then centred anew and raised. Without a
// main window the owner is null and the primary screen is used; without a screen either, the
// window stays where it is.
void ShowEditorWindow(QWidget* window, Placement placement) {
    QWidget* owner = WindowLinks().LoadedMainWindow();
    if (window->parentWidget() != owner) {
        const Qt::WindowFlags flags = window->windowFlags();
        // The flags are handed over because setParent alone would drop them and embed the editor
        // in its owner. It also hides the window, so show must follow.
        window->setParent(owner, flags);
    }
    QRect area;
    if (placement == Placement::CentreOnOwner && owner)
        area = owner->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isNull()) window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    window->show();
    // Centred on a game window smaller than itself, an editor would put its title bar out of reach.
    FitOnScreen(window);
    window->raise();
}

namespace {
// Accented capitals lie at 0xC0 to 0xDE, 0x20 below their small letters, so 0xE9 becomes 0xC9.
// 0xD7 and 0xF7 are the multiplication and division signs and are left out of the two ranges.
bool IsUpper1252(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool IsLower1252(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}
char ToUpper1252(char c) {
    return IsLower1252(static_cast<unsigned char>(c)) ? static_cast<char>(c - 0x20) : c;
}
char ToLower1252(char c) {
    return IsUpper1252(static_cast<unsigned char>(c)) ? static_cast<char>(c + 0x20) : c;
}
} // namespace

// Only a space starts a new word, so "big DOOR.WAV" becomes "Big Door.wav" and a letter after a
// hyphen or a dot is made small.
std::string ProperCase(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (char& c : out) {
        c = wordStart ? ToUpper1252(c) : ToLower1252(c);
        wordStart = c == ' ';
    }
    return out;
}

std::vector<std::string> ListSoundFiles(std::string_view folder) {
    std::vector<std::string> names;
    const std::filesystem::path base = AppPath(folder);
    for (const std::string& entry : ListAppFolder(folder)) {
        // A name is taken up to its first NUL, as the folder listing hands it over.
        const std::string name = ProperCase(entry.substr(0, entry.find('\0')));
        // ProperCase has already made the extension small, so "door.WAV" passes as "Door.wav". The
        // length is tested first because size() - 4 would wrap around on a shorter name.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".wav") != 0) continue;
        std::error_code ec;
        // With the error code, an entry that cannot be examined counts as no file instead of
        // throwing and ending the whole listing.
        if (!std::filesystem::is_regular_file(base / Cp1252ToUtf8(entry), ec)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Put in after the sort so that it stays in row 0 whatever the files are called; a folder
    // without sounds gives this entry alone.
    names.insert(names.begin(), "Aucun");
    return names;
}

void FillSoundList(QListWidget* list, std::string_view folder) {
    list->clear();
    for (const std::string& name : ListSoundFiles(folder))
        list->addItem(ToQString(name));
}

// Case is ignored because the list shows names changed by ProperCase: a stored "door.wav" still
// finds "Door.wav". The first match wins; without one the current row is cleared, so no earlier
// choice is left standing.
bool SelectListEntry(QListWidget* list, std::string_view text) {
    const QString wanted = ToQString(text);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().compare(wanted, Qt::CaseInsensitive) == 0) {
            list->setCurrentRow(row);
            return true;
        }
    }
    list->setCurrentRow(-1);
    return false;
}

} // namespace client
