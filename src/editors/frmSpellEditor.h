// The technique editor: the record of SpellTemplates its fill was given shown for change, its animation
// previewed, and the record sent back whole. The technique's type (cmbType) decides what the main
// bar means and which extra controls show. Every bar keeps its value inside its range (a value from
// the record outside it is brought to the nearest end) and shows it in the label beside it. The
// preview plays the chosen sheet's frames for the chosen number of cycles and then stands still
// until something restarts it. The window exists from its first fill to CloseSpellEditor.
// Texts are Windows-1252.
#pragma once

#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace client {

class frmSpellEditor : public QWidget {
public:
    frmSpellEditor();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;

    QLineEdit* txtName;
    QPlainTextEdit* txtDesc;
    QComboBox* cmbClassReq;
    QCheckBox* chkArea;
    QScrollBar* scrlLevelReq;
    QLabel* lblLevelReq;
    QScrollBar* scrlCost;
    QLabel* lblCost;
    QScrollBar* HScroll2; // icon
    QLabel* lblIcon;
    PictureBox* picSpellIco;
    QComboBox* cmbType;
    QLabel* Label4; // the main bar's caption, by type
    QScrollBar* scrlVitalMod;
    QLabel* lblVitalMod;
    QLabel* Label10; // the points bar's caption
    QScrollBar* HScroll1;
    QLabel* Label9; // the points bar's value
    QScrollBar* scrlRange;
    QLabel* lblRange;
    QGroupBox* Frame2; // teleport destination
    QLineEdit* TXTmap;
    QLineEdit* TXTx;
    QLineEdit* TXTy;
    QListWidget* lstSound;
    QCheckBox* CheckSpell; // "BigSpells"
    QScrollBar* scrlSpellAnim;
    QLabel* lblSpellAnim;
    QScrollBar* scrlSpellTime;
    QLabel* lblSpellTime;
    QScrollBar* scrlSpellDone;
    QLabel* lblSpellDone;
    PictureBox* picSpell;
    QPushButton* Command1; // "Actualiser"
    QTimer* Timer1;        // 50 ms preview step

    ClickLabel* Label18; // "Sauvegarder"
    ClickLabel* Label31; // its check mark
    ClickLabel* Label29; // "Annuler"
    ClickLabel* Label30; // its cross

    // Preview state: the frame shown (0..11), the cycles played, the tick of the last frame step.
    int Frame = 0;
    int CyclesPlayed = 0;
    uint32_t LastFrameTick = 0;

    void cmbType_Click();
    void CheckSpell_Click();
    void Timer1_Timer();
    void DrawIcon();
    void ResizePreview();

protected:
    void closeEvent(QCloseEvent* event) override;
};

frmSpellEditor* LoadedSpellEditorWindow();

// Fills the window from record `number` of SpellTemplates and shows it centred on the screen; saving
// goes to that record.
void FillSpellEditor(int32_t number);
// Writes the window into the record, sends it (UploadSpell) and closes the editor
// (CloseSpellEditor).
void SaveSpellEditor();
void UnloadSpellEditor();

} // namespace client
