#pragma once
// The parts of the result screen that read differently after a victory and after a defeat.
//
// Contract: Apply(isComplete) puts the victory value into the widget when the level is complete,
// else the defeat value; a content without a widget does nothing. Images carry a sprite and a
// tint, so a mark can change its shape and its colour (a transparent tint hides it).

#include <optional>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Zorbit {

class IResultContent {
public:
    virtual ~IResultContent() = default;
    virtual void Apply(bool isComplete) = 0;
};

template <class T, class K>
class BaseResultContent : public IResultContent {
public:
    BaseResultContent(T* content, K victory, K defeat)
        : _content(content), _victory(std::move(victory)), _defeat(std::move(defeat)) {}

    void Apply(bool isComplete) override {
        if (_content) Put(*_content, isComplete ? _victory : _defeat);
    }

protected:
    virtual void Put(T& content, const K& value) = 0;

private:
    T* _content;
    K _victory;
    K _defeat;
};

struct ResultImage {
    std::optional<Engine::Sprite> Sprite;
    glm::vec4 Color{1.0f};
};

class ResultImageContent final : public BaseResultContent<Engine::Image, ResultImage> {
public:
    using BaseResultContent::BaseResultContent;

protected:
    void Put(Engine::Image& image, const ResultImage& value) override {
        image.SetSprite(value.Sprite);
        image.SetColor(value.Color);
    }
};

class ResultTextContent final : public BaseResultContent<Engine::Text, std::string> {
public:
    using BaseResultContent::BaseResultContent;

protected:
    void Put(Engine::Text& text, const std::string& value) override { text.SetText(value); }
};

}  // namespace Zorbit
