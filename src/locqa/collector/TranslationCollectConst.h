#pragma once

#include <string>

#include "toolkit/ErrorMessageLib.h"

namespace Vantor::QKTranslationCollector {

/// The collector's notice tables.
struct TranslationCollectConst {
    /// Attempts a request makes at most.
    static constexpr int MaxRetryCount = 3;

    static const QKToolKit::Utilities::ErrorMessageLib<int32_t>& ErrorMsgClient();
    /// Keyed by HTTP status; it has no entries of its own.
    static const QKToolKit::Utilities::ErrorMessageLib<int32_t>& ErrorMsgNetwork();
};

} // namespace Vantor::QKTranslationCollector
