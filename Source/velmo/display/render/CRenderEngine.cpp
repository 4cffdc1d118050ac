#include "velmo/display/render/CRenderEngine.h"

#include "platform/Assert.h"
#include "platform/AssetLibrary.h"
#include "platform/Stage.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/render/CText.h"
#include "velmo/display/render/GlyphSets.h"
#include "velmo/display/render/TextureLayout.h"
#include "velmo/display/render/TileSet.h"

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

CRenderEngine* g_current = nullptr;

std::unique_ptr<CRenderText> ShowInfoLine(const char* text) {
    auto line = std::make_unique<CRenderText>(text, 0, 0, 0.7, 0.7, 7, ALIGN_RIGHT, FONT_SET_SMALL);
    line->AddToRender();
    return line;
}

} // namespace

CRenderEngine::CRenderEngine()
    : m_batch(Add<TileBatch>(TextureLayout::WIDTH, TextureLayout::HEIGHT)),
      m_glyphs(std::make_unique<GlyphSets>(*m_batch)), m_textSurface(std::make_unique<TextSurface>(*m_batch)) {
    BRISQ_ASSERT(g_current == nullptr);
    g_current = this;
    mouseEnabled = mouseChildren = false;
    m_pixelScale = Stage::Current().PixelScale();
    m_textSurface->SetPixelScale(m_pixelScale);
    Stage::Current().AddEventListener(Event::RESIZE, this, &CRenderEngine::OnResize);
}

CRenderEngine::~CRenderEngine() {
    RemoveAllTiles();
    g_current = nullptr;
}

CRenderEngine& CRenderEngine::Current() {
    BRISQ_ASSERT(g_current != nullptr);
    return *g_current;
}

void CRenderEngine::Process() {
    if (!std::exchange(m_changed, false))
        return;
    m_batch->quads.clear();
    for (const auto& layer : m_layers)
        for (RenderHandle* handle : layer)
            handle->EmitClipped(m_batch->quads);
}

void CRenderEngine::LoadTileSet(std::string_view imagePath, std::string_view description) {
    if (!m_tileSet || m_tileSet->Path() != imagePath) {
        std::swap(m_tileSet, m_previousTileSet);
        if (!m_tileSet || m_tileSet->Path() != imagePath)
            m_tileSet = std::make_unique<TileSet>(imagePath, description);
        m_batch->Upload(m_tileSet->Picture(), m_tileSet->Picture().Bounds(), 0, 0);
        m_tints.clear();
    }
    for (ProfileCell& cell : m_profiles)
        cell.name.clear();
    NamesChanged();
}

void CRenderEngine::RemoveAllTiles() {
    for (const auto& layer : m_layers)
        while (!layer.empty())
            layer.back()->Evict();
}

void CRenderEngine::InitAllTextObjects() {
    for (const auto& layer : m_layers)
        for (size_t i = layer.size(); i-- > 0;)
            if (layer[i]->IsTextObject())
                layer[i]->Evict();
}

void CRenderEngine::NamesChanged() {
    ++m_namesVersion;
    m_changed = true;
}

std::optional<Rect> CRenderEngine::FindTile(std::string_view name) const {
    if (name.empty())
        return std::nullopt;
    if (const auto tile = m_tileSet ? m_tileSet->Find(name) : std::nullopt)
        return tile;
    if (const auto cell = FindProfile(name)) {
        // The cells touch, so half a pixel is left out all round for smoothing not to read a neighbour.
        const Point corner = ProfileCorner(*cell);
        return Rect{corner.x + 0.5, corner.y + 0.5, PROFILE_SIZE - 1, PROFILE_SIZE - 1};
    }
    constexpr size_t MOST_REMEMBERED = 64;
    if (m_unknownTiles.size() < MOST_REMEMBERED)
        m_unknownTiles.emplace(name);
    return std::nullopt;
}

std::shared_ptr<BitmapData> CRenderEngine::CopyTile(std::string_view name) const {
    if (const auto cell = FindProfile(name))
        return m_profiles[*cell].picture->Crop({0, 0, PROFILE_SIZE, PROFILE_SIZE});
    if (const auto tile = FindTile(name))
        return m_tileSet->Picture().Crop(*tile);
    return std::make_shared<BitmapData>(0, 0);
}

int CRenderEngine::AddProfileImage(const std::string& name, const BitmapData& picture) {
    const auto free = std::ranges::find_if(m_profiles, [](const ProfileCell& cell) { return !cell.picture; });
    if (free == m_profiles.end() || picture.Bounds().Empty())
        return -1;

    auto scaled = std::make_shared<BitmapData>(PROFILE_SIZE, PROFILE_SIZE);
    scaled->Draw(picture,
                 Matrix::Scaling(double(PROFILE_SIZE) / picture.Width(), double(PROFILE_SIZE) / picture.Height()));
    const int cell = int(free - m_profiles.begin());
    const Point corner = ProfileCorner(cell);
    m_batch->Upload(*scaled, scaled->Bounds(), int(corner.x), int(corner.y));
    *free = {name, std::move(scaled)};
    NamesChanged();
    return cell;
}

void CRenderEngine::RemoveProfileImage(int cell) {
    if (cell < 0 || cell >= PROFILE_CELLS)
        return;
    m_profiles[cell] = {};
    NamesChanged();
}

std::shared_ptr<BitmapData> CRenderEngine::GetProfileImage(std::string_view name) const {
    return CopyTile(FindProfile(name) ? name : "noimagem_sm.png");
}

std::optional<int> CRenderEngine::FindProfile(std::string_view name) const {
    const auto cell = std::ranges::find(m_profiles, name, &ProfileCell::name);
    return name.empty() || cell == m_profiles.end() ? std::nullopt : std::optional(int(cell - m_profiles.begin()));
}

Point CRenderEngine::ProfileCorner(int cell) {
    constexpr int PER_ROW = int(TextureLayout::PROFILES.width) / PROFILE_SIZE;
    const int row = cell / PER_ROW, column = cell % PER_ROW;
    return {TextureLayout::PROFILES.x + column * PROFILE_SIZE, TextureLayout::PROFILES.y + row * PROFILE_SIZE};
}

void CRenderEngine::UpdateTableCloth(const ColorTransform& transform, const ColorMatrixFilter& filter) {
    TintCloth("table1699x900.png", "img/masks/table1699x900.png", {transform, filter});
}

void CRenderEngine::UpdateMiniCam(const ColorTransform& transform, const ColorMatrixFilter& filter) {
    TintCloth("minicam.jpg", "img/masks/minicam.png", {transform, filter});
}

void CRenderEngine::TintCloth(const std::string& tile, std::string_view maskPath, const Tint& tint) {
    const auto rect = m_tileSet ? m_tileSet->Find(tile) : std::nullopt;
    if (!rect || std::exchange(m_tints[tile], tint) == tint)
        return;

    const BitmapData& atlas = m_tileSet->Picture();
    if (tint == Tint{}) {
        m_batch->Upload(atlas, *rect, int(rect->x), int(rect->y));
        return;
    }
    auto mask = m_clothMasks.find(maskPath);
    if (mask == m_clothMasks.end())
        mask = m_clothMasks.emplace(maskPath, AssetLibrary::GetBitmapData(maskPath)->Alphas()).first;
    // A band at a time, so that a large cloth is never copied whole.
    constexpr int BAND_ROWS = 64;
    for (int top = 0; top < int(rect->height); top += BAND_ROWS) {
        const Rect band{rect->x, rect->y + top, rect->width, std::min<double>(BAND_ROWS, rect->height - top)};
        const auto picture = atlas.Crop(band);
        picture->BlendTinted(tint.first, tint.second, mask->second, top);
        m_batch->Upload(*picture, picture->Bounds(), int(band.x), int(band.y));
    }
}

int CRenderEngine::AddText(std::string_view text, double x, double y, int size, uint32_t color, bool scaleFont,
                           int align) {
    m_labels[m_nextLabelUid] = Add<CText>(text, Point{x, y}, size, color, scaleFont, align);
    return m_nextLabelUid++;
}

void CRenderEngine::UpdateText(int uid, std::string_view text) {
    if (const auto label = m_labels.find(uid); label != m_labels.end())
        label->second->Update(text);
}

void CRenderEngine::MoveText(int uid, double x, double y) {
    if (const auto label = m_labels.find(uid); label != m_labels.end())
        label->second->SetAnchor({x, y});
}

double CRenderEngine::TextHeight(int uid) const {
    const auto label = m_labels.find(uid);
    return label == m_labels.end() ? 0 : label->second->Height();
}

void CRenderEngine::RemoveText(int uid) {
    if (const auto label = m_labels.extract(uid))
        RemoveChild(label.mapped());
}

void CRenderEngine::RemoveAllText() {
    while (!m_labels.empty())
        RemoveText(m_labels.begin()->first);
}

void CRenderEngine::AddEngineInfo() {
    m_engineInfo = ShowInfoLine("Nuvo-Engine 1.03 ");
    PlaceInfoLines();
}

void CRenderEngine::AddCompanyInfo() {
    m_companyInfo = ShowInfoLine("Brisq Snooker");
    PlaceInfoLines();
}

void CRenderEngine::OnResize() {
    // Letters are painted for the picture's pixels, so that they stay sharp when the stage is drawn larger.
    if (const double scale = Stage::Current().PixelScale(); scale != m_pixelScale) {
        m_pixelScale = scale;
        for (const auto& layer : m_layers)
            for (RenderHandle* handle : layer)
                handle->PixelScaleChanged();
        m_textSurface->SetPixelScale(scale);
        m_changed = true;
    }
    PlaceInfoLines();
}

void CRenderEngine::PlaceInfoLines() {
    const Stage& stage = Stage::Current();
    const double right = stage.StageWidth() - 10;
    if (m_engineInfo)
        m_engineInfo->SetPosition(right, 5);
    if (m_companyInfo)
        m_companyInfo->SetPosition(right, stage.StageHeight() - m_companyInfo->th - 5);
}

double CRenderEngine::GetCharWidth(std::string_view character, int /*charMap: all have the same widths*/) const {
    return m_textSurface->Measure(character, TextSurface::CHAT);
}

int CRenderEngine::GetTotalTextObjectsActive(int textObjectType) const {
    return m_textSurface->CountInUse(textObjectType);
}

int CRenderEngine::GetTotalTextObjects(int textObjectType) const {
    return m_textSurface->CountPainted(textObjectType);
}

int CRenderEngine::TextRowsInUse() const {
    return m_textSurface->RowsInUse();
}

int CRenderEngine::GetMax(int textObjectType) const {
    return TextSurface::Capacity(textObjectType);
}

std::vector<const RenderHandle*> CRenderEngine::DrawnHandles() const {
    std::vector<const RenderHandle*> handles;
    for (const auto& layer : m_layers)
        handles.insert(handles.end(), layer.begin(), layer.end());
    return handles;
}

} // namespace brisq
