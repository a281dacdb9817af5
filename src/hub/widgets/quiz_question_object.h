#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

class Sprite;

/// One picture of a countable thing and how many of them it shows.
struct QuizQuestionSprite {
    Shared<Sprite> sprite;
    int count = 0;

    void Bind(Fields& fields);
};

/// A kind of countable thing that picture questions and picture answers name by key: its pictures by count and the
/// words for one of them and for many.
class QuizQuestionObject : public DataAsset {
public:
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    /// The picture of the first record that shows `value` things; none when no record does.
    Shared<Sprite> GetSprite(int value) const;
    /// The singular word for 1, the plural for any other value.
    const AssetReference& GetVO(int value) const;
    /// Whether some picture shows exactly `value` things.
    bool HasCount(int value) const;

    std::string id;
    AssetReference voSingularAssetReference, voPluralAssetReference;
    std::vector<QuizQuestionSprite> sprites;
};
