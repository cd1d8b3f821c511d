/*
 * Runs a data asset's virtual hooks inside one error boundary, so an exception is logged with the
 * asset as context and does not reach the caller.
 */
#include "engine/scene/DataAsset.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

template <class F>
void Guarded(DataAsset& asset, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::WriteException(error, &asset);
    } catch (...) {
        // A thrown value not derived from std::exception has no what() to log, so fixed text
        // stands in.
        Log::Write(LogType::Exception, "unknown exception in a data asset hook", &asset);
    }
}

} // namespace

void DataAsset::Describe(TypeBuilder<DataAsset>& type) {
    type.Base<Object>();
}

void DataAsset::RunEnable() {
    Guarded(*this, [&] { OnEnable(); });
}

void DataAsset::RunBeforeSerialize() {
    Guarded(*this, [&] { OnBeforeSerialize(); });
}

void DataAsset::RunAfterDeserialize() {
    Guarded(*this, [&] { OnAfterDeserialize(); });
}

} // namespace Vantor
