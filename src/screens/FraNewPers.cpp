#include "screens/FraNewPers.h"

#include "core/definitions.h"
#include "platform/text_encoding.h"
#include "screens/login_windows.h"

namespace client {

FraNewPers::FraNewPers(QWidget* owner) : PlayerWindow("FraNewPers", owner) {
    SetGeometryTwips(0, 0, 6000, 3000);
    txtName = new QLineEdit(this);
    txtName->setGeometry(20, 20, 200, 24);
    cmbClass = new QComboBox(this);
    cmbClass->hide();
}

} // namespace client
