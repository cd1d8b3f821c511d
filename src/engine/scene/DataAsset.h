#pragma once

#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// The base of designer-set data kept outside scenes: tuning tables, item lists, dialogue
/// settings. A subclass describes its stored fields, loads from a JSON document whose root is
/// the asset, and is copied by `Instantiate`.
///
/// Hooks, each run inside an error boundary that logs a failure:
/// - `OnAfterDeserialize` once its fields are read: after a load, and on a copy after its fields
///   are copied.
/// - `OnEnable` once the whole document (or copy) is ready, after every `OnAfterDeserialize`.
/// - `OnBeforeSerialize` before its fields are written to JSON or copied by `Instantiate`.
class DataAsset : public Object {
public:
    static void Describe(TypeBuilder<DataAsset>& type);

    /// The entry points of the loader, the writer and the cloner.
    void RunEnable();
    void RunBeforeSerialize();
    void RunAfterDeserialize();

protected:
    virtual void OnEnable() {}
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

} // namespace Vantor
