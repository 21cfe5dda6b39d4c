#pragma once
// StoragePropertyFloat: a persisted float, kept as the store's float entry of its key.

#include "framework/storage/BaseStorageProperty.h"

namespace DEZ {

class StoragePropertyFloat final : public BaseStorageProperty<float> {
public:
    using BaseStorageProperty::BaseStorageProperty;

protected:
    float Load(float defaultValue) override {
        return Store().GetFloat(PropertyName(), defaultValue);
    }
    void Save(const float& value) override { Store().SetFloat(PropertyName(), value); }
};

}  // namespace DEZ
