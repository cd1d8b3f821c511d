#pragma once

// What the binding components' tests share: the interface kit's headless screen with content
// mounted from bundles, the binding components registered, templates loaded from JSON and a
// data object to bind.

#include "binding/components/BindingComponentTypes.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/EventPlayManager.h"
#include "ui/UITest.h"

namespace Vantor {

class ComponentsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterBindingComponentTypes();
        Registry::Instance().Finish();
        data = BindableObject::New();
    }
    void TearDown() override {
        GameObjectManager::Clear();
        m_Objects.clear();
        UITest::TearDown();
    }

    /// An instance of a template read from JSON, placed in the scene and kept for the test.
    GameObject* Load(const std::string& json) {
        Ref<GameObject> made = ObjectJson::Load<GameObject>(json, "test.template.json");
        Ref<Object> copy = Instantiate(made.Get());
        auto* go = static_cast<GameObject*>(copy.Get());
        m_Objects.push_back(go);
        return go;
    }
    /// An empty object with one component of T.
    template <class T>
    T* Spawn(const char* name = "host") {
        Ref<GameObject> go = GameObject::Create(name);
        m_Objects.push_back(go);
        return go->AddComponent<T>();
    }

    BindableObject* data = nullptr;

private:
    std::vector<Ref<GameObject>> m_Objects;
};

} // namespace Vantor
