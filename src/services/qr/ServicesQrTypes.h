#pragma once

namespace Vantor {

/// Registers the QR payload utilities and the phone's data, after the libraries below them.
void RegisterServicesQrTypes();

} // namespace Vantor
