#pragma once

#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "velmo/display/render/TextStyle.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brisq {

class CRenderText;
class CText;
class GlyphSets;
class RenderHandle;
class TextSurface;
class TileBatch;
class TileSet;

/// Draws the title page, the lobby and the 2D table: tiles of one texture, in ten layers and one batch. Within a
/// layer tiles are drawn in the order they were added. Screens use it through CRenderSprite and CRenderText.
class CRenderEngine : public Sprite {
public:
    static constexpr int MAX_LAYERS = 10;

    CRenderEngine();
    ~CRenderEngine() override;
    /// The one engine that handles are drawn by.
    static CRenderEngine& Current();

    /// Brings the batch up to date; once at the end of every frame.
    void Process();

    /// Replaces the atlas and every tile name, those of profile pictures included.
    void LoadTileSet(std::string_view imagePath, std::string_view description);
    /// Every handle becomes undrawn, and can be added again.
    void RemoveAllTiles();
    void InitAllTextObjects();

    /// A copy of a tile or of a registered profile picture; an empty picture for an unknown name.
    std::shared_ptr<BitmapData> CopyTile(std::string_view name) const;

    /// Registers a picture, scaled to 128 x 128, as a tile. Returns its cell, or -1 when all are taken.
    int AddProfileImage(const std::string& name, const BitmapData& picture);
    void RemoveProfileImage(int cell);
    /// A copy of that profile picture, or of the placeholder portrait.
    std::shared_ptr<BitmapData> GetProfileImage(std::string_view name) const;

    /// Re-tint the cloth of the table and of the close-up, from its untinted picture. Nothing in other atlases.
    void UpdateTableCloth(const ColorTransform& transform, const ColorMatrixFilter& filter);
    void UpdateMiniCam(const ColorTransform& transform, const ColorMatrixFilter& filter);

    /// A display-list label above the tiles that keeps its place, and optionally its size, relative to the stage.
    int AddText(std::string_view text, double x, double y, int size, uint32_t color, bool scaleFont = false,
                int align = ALIGN_LEFT);
    void UpdateText(int uid, std::string_view text);
    /// Moves a label's anchor, as if it had been added there.
    void MoveText(int uid, double x, double y);
    /// A label's height as laid out now; 0 for none.
    double TextHeight(int uid) const;
    void RemoveText(int uid);
    void RemoveAllText();

    void AddEngineInfo();
    void AddCompanyInfo();

    /// The width of a character, or of any text, in the chat's letters at scale 1.
    double GetCharWidth(std::string_view character, int charMap = CHARMAP_WHITE) const;

    int GetTotalTextObjectsActive(int textObjectType) const;
    int GetTotalTextObjects(int textObjectType) const;
    /// The rows of the text surface that the texts drawn now take.
    int TextRowsInUse() const;
    int GetMax(int textObjectType) const;

    /// From the bottom up.
    std::vector<const RenderHandle*> DrawnHandles() const;
    /// The picture's pixels to a stage pixel, which letters are chosen and painted for.
    double PixelScale() const { return m_pixelScale; }
    /// The names that were asked for and not found.
    const std::set<std::string, std::less<>>& UnknownTiles() const { return m_unknownTiles; }

private:
    friend class RenderHandle;
    friend class CRenderSprite;
    friend class CRenderText;

    struct ProfileCell {
        std::string name;
        std::shared_ptr<const BitmapData> picture; ///< Null while the cell is free.
    };
    using Tint = std::pair<ColorTransform, ColorMatrixFilter>;
    static constexpr int PROFILE_CELLS = 128, PROFILE_SIZE = 128;

    /// Where a tile or profile picture lies in the texture.
    std::optional<Rect> FindTile(std::string_view name) const;
    std::optional<int> FindProfile(std::string_view name) const;
    static Point ProfileCorner(int cell);
    void NamesChanged();
    void TintCloth(const std::string& tile, std::string_view maskPath, const Tint& tint);
    void PlaceInfoLines();
    void OnResize();

    std::shared_ptr<TileBatch> m_batch;
    std::unique_ptr<GlyphSets> m_glyphs;
    std::unique_ptr<TextSurface> m_textSurface;
    std::unique_ptr<TileSet> m_tileSet, m_previousTileSet; ///< The last one is kept, to switch back quickly.
    std::array<ProfileCell, PROFILE_CELLS> m_profiles;
    std::map<std::string, Tint> m_tints; ///< As uploaded.
    /// Every table tints its cloth anew, and a mask takes longer to decode than to apply, so the masks' alphas are
    /// kept.
    std::map<std::string, Coverage, std::less<>> m_clothMasks;
    unsigned m_namesVersion = 1; ///< Changes whenever a name may mean another rectangle.
    mutable std::set<std::string, std::less<>> m_unknownTiles;

    std::array<std::vector<RenderHandle*>, MAX_LAYERS> m_layers;
    bool m_changed = false;
    double m_pixelScale = 1;

    std::map<int, std::shared_ptr<CText>> m_labels;
    int m_nextLabelUid = 0;
    std::unique_ptr<CRenderText> m_engineInfo, m_companyInfo;
};

} // namespace brisq
