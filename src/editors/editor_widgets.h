// What the data-editor windows share: the tool-window frame (caption, close box, fixed size), the
// save and cancel labels (a caption beside a check-mark or cross icon, both clickable), scroll bars
// with their value label, placement on the owner or the screen, and the sound-file list of the SFX
// folder. A scroll bar keeps its value inside its range: a value set outside is brought to the
// nearest end, and a range is always set before the value that must fit it. Texts are
// Windows-1252.
#pragma once

#include "widgets/click_label.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Makes `window` a fixed tool window named `name` with a caption and a close box.
void SetupEditorWindow(QWidget* window, const char* name, std::string_view caption, int width, int height);

// A plain-text caption at (x, y).
QLabel* MakeCaption(QWidget* parent, const char* name, std::string_view text, int x, int y);

// A clickable caption at (x, y) that runs `click` (which may destroy the window).
ClickLabel* MakeClickCaption(QWidget* parent, const char* name, std::string_view text, int x, int y,
                             std::function<void()> click);

// "Sauvegarder" with its check-mark icon, or "Annuler" with its cross icon, at (x, y): the
// caption and the icon run the same action.
struct EditorButtonPair {
    ClickLabel* caption = nullptr;
    ClickLabel* icon = nullptr;
};
EditorButtonPair MakeSaveLabels(QWidget* parent, const char* captionName, const char* iconName, int x, int y,
                                std::function<void()> save);
EditorButtonPair MakeCancelLabels(QWidget* parent, const char* captionName, const char* iconName, int x,
                                  int y, std::function<void()> cancel);

// Multi-line boxes show line breaks; the records and the wire keep them as CR LF, as the rest of the
// game reads them. The text of a box, each line break written CR LF:
std::string MultiLineText(const QPlainTextEdit* box);
std::string MultiLineText(const QTextEdit* box);
// Shows `text` in a box, CR LF (or a lone CR before LF) shown as one line break.
void SetMultiLineText(QPlainTextEdit* box, std::string_view text);
void SetMultiLineText(QTextEdit* box, std::string_view text);

// Shows a label's text in a system colour number (0x00BBGGRR, as the colour chooser gives it and
// an item's NameColour holds it).
void SetLabelColour(QLabel* label, int32_t systemColour);

// A horizontal scroll bar at (x, y) over `min`..`max`, value `min`.
QScrollBar* MakeBar(QWidget* parent, const char* name, int min, int max, int x, int y, int width = 200);
// The range first, then the value brought into it.
void SetBarRange(QScrollBar* bar, int min, int max);
void SetBarValue(QScrollBar* bar, int64_t value);

// Shows `window` owned by the main game window when it is loaded (unowned otherwise), placed at the
// centre of its owner or of the screen.
enum class Placement { CentreOnOwner, CentreOnScreen };
void ShowEditorWindow(QWidget* window, Placement placement);

// The names a sound list shows for a folder of the program folder: "Aucun" first, then every file
// whose name, written in proper case (first letter of each space-separated word upper-case, the
// other letters lower-case), ends in ".wav". Sub-folders are not listed; a missing folder gives
// "Aucun" alone.
std::vector<std::string> ListSoundFiles(std::string_view folder);
std::string ProperCase(std::string_view text);
// Fills `list` with ListSoundFiles(folder).
void FillSoundList(QListWidget* list, std::string_view folder);
// Selects the entry whose text equals `text` without regard to letter case; none when absent.
// True when one was selected.
bool SelectListEntry(QListWidget* list, std::string_view text);

} // namespace client
