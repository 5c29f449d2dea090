// Registration of the server-message handlers that fill the administration panel and the record
// editors (editors/handlers_admin.cpp). The assembly hands it to SetHandlerThemes.
#pragma once

namespace client {

void RegisterAdminHandlers(); // administration panel and the record editors

} // namespace client
