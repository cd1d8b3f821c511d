#pragma once

namespace Vantor {

/// Describes the network library's types: web requests, their forms and download handlers.
void RegisterNetTypes();

} // namespace Vantor
