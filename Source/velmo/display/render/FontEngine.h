#pragma once

#include "platform/Sprite.h"
#include "platform/TextField.h"

#include <string_view>
#include <vector>

namespace brisq {

/// A sprite that holds a few outlined labels.
class FontEngine : public Sprite {
public:
    explicit FontEngine(int maxLabels);

    /// Returns the label's index. When all labels are in use the last one is replaced.
    int Create(double x, double y, std::string_view text, int size, uint32_t color, bool centred = false,
               uint32_t outlineColor = 0x000000);
    /// False when there is no such label.
    bool Update(std::string_view text, int index);
    void SetPosition(double labelX, double labelY, int index);

private:
    struct Label {
        std::shared_ptr<TextField> field;
        bool centred = false;
    };

    size_t m_maxLabels;
    std::vector<Label> m_labels;
};

} // namespace brisq
