// The item editor: one item record (ItemTemplates(n), n the number of the answer that filled it) shown for
// change and sent back whole by "Sauvegarder". The item's type decides which group of controls is shown and
// which fields the save writes; the local record is written only by the save, apart from two corrections the
// fill makes to equipment (a level requirement below 1 and a negative class requirement become 0). Every bar
// shows its value in the label beside it and keeps its value inside its range: ranges are set before values,
// and a value outside is brought to the nearest end. Cancelling (the labels or the close box) asks for the
// item list again and unloads the window. A fixed tool window with a caption, owned by the main game window,
// made by the first fill. Texts are Windows-1252.
#pragma once

#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace client {

// Column (0..5) and row of the chosen icon on the item-icon sheet: the item's picture is
// row * 6 + column.
inline int32_t EditorIconCol = 0;
inline int32_t EditorIconRow = 0;

class frmItemEditor : public QWidget {
public:
    frmItemEditor();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;

    QLineEdit* txtName;
    QTextEdit* txtDesc;
    PictureBox* picPic; // the icon sheet from row VScroll1 down, six icons wide
    QScrollBar* VScroll1;
    PictureBox* picSelect;
    QPushButton* coulr;
    PictureBox* coul; // the name colour swatch; its tag holds the colour
    QCheckBox* checkdrop;
    QCheckBox* CheckPaperdoll;
    QScrollBar* ScrollPaperdoll;
    QLabel* lblPaperdoll;
    PictureBox* PicPaperdoll;
    QComboBox* cmbType;

    QGroupBox* fraEquipment;
    QLabel* lblStrength; // "Dommage :" or "Défense :"
    QScrollBar *scrlDurability, *scrlStrength, *scrlStrReq, *scrlDefReq, *scrlSpeedReq, *scrlClassReq,
        *scrlAccessReq, *scrlSexReq;
    QGroupBox* fraAttributes;
    QScrollBar *scrlAddHP, *scrlAddMP, *scrlAddStr, *scrlAddDef, *scrlAddMagi, *scrlAddSpeed, *scrlAddSP,
        *scrlAddEXP, *scrlAttackSpeed, *scrllevel, *Scrollpourcstr, *Scrollpourcdef, *Scrollpourcmagi,
        *Scrollpourcspeed;
    QGroupBox* fraBow;
    QCheckBox* chkBow;
    QComboBox* cmbBow;
    QLabel* lblName;
    PictureBox* picBow;
    QGroupBox* fraVitals;
    QScrollBar* scrlVitalMod;
    QListWidget* lstSound;
    QGroupBox* FrameSpell;
    QScrollBar* scrlSpell;
    QLabel* lblSpellName;
    QGroupBox* fraobjsc;
    QScrollBar* HScroll1;
    QCheckBox* disp;
    QGroupBox* FrameWQ;
    QScrollBar* HScrollWQ;
    QGroupBox* Frame3;
    QTextEdit* Text1;
    QGroupBox* Frame4;
    QScrollBar* HScroll2;
    PictureBox* Picture1;

    ClickLabel *Label32, *Label40; // "Sauvegarder" and its check mark
    ClickLabel *Label38, *Label39; // "Annuler" and its cross

    // The name colour as the swatch's tag holds it (0x00BBGGRR).
    int32_t SwatchTag() const { return swatchTag_; }
    void SetNameColour(int32_t colour);
    // The text of the value label beside `bar`.
    std::string ValueText(const QScrollBar* bar) const;

    void HideItemTypeFrames();
    void cmbType_Click();
    void chkBow_Click();
    void cmbBow_Click();
    void CheckPaperdoll_Click();
    void coulr_Click();
    // A press or a move with the left button held at (x, y) of the icon picker.
    void picPic_Pick(int x, int y);
    void ShowSelectedIcon();
    void ShowPickerRows();
    void ShowPhoto();
    void ShowPaperdoll();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar* Bar(QWidget* parent, const char* name, std::string_view caption, int min, int max, int x, int y,
                    std::function<std::string(int)> show = {});
    QGroupBox* Group(const char* name, std::string_view title, int x, int y, int width, int height);
    void FillArrowList();
    void ShowArrowPicture(int32_t arrow);

    std::map<const QScrollBar*, QLabel*> valueLabels_;
    int32_t swatchTag_ = 0;
};

frmItemEditor* LoadedItemEditor();

// Fills the window from ItemTemplates(number) and shows it; saving goes to that record.
void FillItemEditor(int32_t number);
// Writes the window into the record, sends it, then closes as cancelling does.
void SaveItemEditor();
void UnloadItemEditor();

} // namespace client
