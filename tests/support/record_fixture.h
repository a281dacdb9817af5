#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "support/temp_folder.h"

/// Records written in place as YAML, with a save store of their own for their viewed flags.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
    }
    void TearDown() override {
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }
    template <class T>
    static std::shared_ptr<T> Make(const std::string& yaml) {
        auto record = std::make_shared<T>();
        Fields::Fill(*record, Data::ParseYaml(yaml, "test.assets.yaml"));
        return record;
    }
    TempFolder m_folder;
};
