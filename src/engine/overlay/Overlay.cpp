/*
 * Runs a Dear ImGui frame for an overlay and turns the result into triangles for the engine's draw
 * list. Prepare feeds input, opens one window that covers the screen and invokes Drawing; the
 * widget methods called by its listeners need that open window and the ImGui context that Prepare
 * made current. Draw later converts the finished frame. ImGui and the widgets count y downwards
 * from the top, while Input, Vertex and the stored items count it upwards from the bottom, so
 * FlipY stands at each crossing. Captions gather in items_, which lasts until the next Prepare or
 * until the overlay is disabled.
 */
#include "engine/overlay/Overlay.h"

#include "base/Format.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"

#include <imgui.h>
#include <utility>

namespace engine {
namespace {

constexpr int FrontOrder = 1'000'000;
/// The built-in font is drawn on a grid of 13 pixels; it is rasterised once, large, and scaled.
constexpr int DefaultFontSize = 13;
constexpr int RasterFontSize = 3 * DefaultFontSize;
constexpr int LargestFontSize = 200;
// ImGui requires a time step above zero once its first frame has passed, so a frame of no length
// is lifted to this.
constexpr float ShortestFrame = 0.001f;

/// A text edit's kind serves as its key code.
constexpr std::pair<ImGuiKey, TextEdit::Kind> EditKeys[] = {
    {ImGuiKey_Backspace, TextEdit::Backspace}, {ImGuiKey_Delete, TextEdit::Delete},
    {ImGuiKey_LeftArrow, TextEdit::Left},      {ImGuiKey_RightArrow, TextEdit::Right},
    {ImGuiKey_Home, TextEdit::Home},           {ImGuiKey_End, TextEdit::End},
    {ImGuiKey_Enter, TextEdit::Submit},
};

float FlipY(float y) {
    return static_cast<float>(Screen::Get().Height) - y;
}

// A rectangle's Y is its lowest coordinate in both systems, so the opposite edge has to be
// flipped. On a screen 1000 high, Y 100 with height 50 becomes 1000 - 150 = 850. Flipping twice
// gives the original back, so this serves both directions.
Rect FlipY(const Rect& rect) {
    return {rect.X, FlipY(rect.Y + rect.Height), rect.Width, rect.Height};
}

// The first touch stands in for the mouse. Without one, the pointer still moves the ImGui mouse,
// so widgets can show hovering, but the button counts as up.
void FeedInput(ImGuiIO& io) {
    const Input& input = Input::Get();
    const Touch* touch = input.AllTouches().empty() ? nullptr : &input.AllTouches().front();
    const Vec2 pointer = touch ? touch->Position : input.PointerPosition();
    io.MousePos = {pointer.x, FlipY(pointer.y)};
    io.MouseDown[0] = touch && touch->IsDown();
    io.MouseWheel = input.Wheel();

    // Edits are events rather than held keys, so last frame's keys are released before this
    // frame's are pressed.
    std::ranges::fill(io.KeysDown, false);
    for (const TextEdit& edit : input.TextEdits()) {
        if (edit.Action == TextEdit::Insert)
            io.AddInputCharactersUTF8(edit.Text.c_str());
        else
            io.KeysDown[edit.Action] = true;
    }
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return Vertex::At({vertex.pos.x, FlipY(vertex.pos.y)}, {color.x, color.y, color.z, color.w},
                      {vertex.uv.x, vertex.uv.y});
}

} // namespace

// One overlay's ImGui state and font texture. Gui is set by its member initialiser, so it exists
// before the constructor body makes it current.
struct Overlay::Context {
    Context() {
        ImGui::SetCurrentContext(Gui);
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui keeps no settings on disk.
        io.IniFilename = nullptr;
        for (const auto& [key, kind] : EditKeys)
            io.KeyMap[key] = kind;
        ImGui::GetStyle().WindowPadding = {0, 0};
        ImGui::GetStyle().WindowBorderSize = 0;
        ImGui::GetStyle().FrameBorderSize = 1;

        ImFontConfig config;
        config.SizePixels = RasterFontSize;
        io.Fonts->AddFontDefault(&config);
        Bitmap bitmap;
        unsigned char* pixels = nullptr;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &bitmap.Width, &bitmap.Height);
        // The atlas owns the pixels it hands out, so they are copied. The ptrdiff_t factor makes
        // the whole product wider than int.
        bitmap.Pixels.assign(pixels, pixels + std::ptrdiff_t{4} * bitmap.Width * bitmap.Height);
        Font = std::make_shared<Texture>(std::move(bitmap));
    }
    ~Context() { ImGui::DestroyContext(Gui); }

    ImGuiContext* Gui = ImGui::CreateContext();
    std::shared_ptr<Texture> Font;
    // Set while one of this overlay's text fields is active, so that the next Prepare withdraws
    // the text entry area that this overlay set and leaves others alone.
    bool WasTyping = false;
};

Overlay::Overlay() {
    Order = FrontOrder;
}

Overlay::~Overlay() = default;

// Disabled overlays add nothing, because OnDisable empties their items.
std::vector<Overlay::Item> Overlay::VisibleItems() {
    std::vector<Item> items;
    for (const View* view : View::All()) {
        if (const auto* overlay = dynamic_cast<const Overlay*>(view))
            items.insert(items.end(), overlay->items_.begin(), overlay->items_.end());
    }
    return items;
}

void Overlay::OnDisable() {
    View::OnDisable();
    items_.clear();
    if (Input::Exists())
        Input::Get().Captured = false;
}

void Overlay::Prepare() {
    if (!context_)
        context_ = std::make_unique<Context>();
    ImGui::SetCurrentContext(context_->Gui);
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = Screen::Get().Size();
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = std::max(Time::UnscaledDelta, ShortestFrame);
    FeedInput(io);

    items_.clear();
    wantsTouches_ = false;
    // The area is withdrawn first and set again by TextField if the field is still active, so it
    // disappears one frame after typing ends.
    if (std::exchange(context_->WasTyping, false))
        Input::Get().TextEntryArea.reset();

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Overlay", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    // Style colours outlive a frame, so each one starts from the defaults. This has to follow
    // Begin, as the font scale belongs to the current window.
    SetStyle(Color::White(), 0);
    Drawing.Invoke();
    ImGui::End();
    ImGui::Render();
    // A listener may have disabled the overlay during Drawing. OnDisable has then released the
    // touches already, and this must not capture them again.
    Input::Get().Captured = wantsTouches_ && IsActiveAndEnabled();
}

// ImGui's draw data stays valid from Render until the next NewFrame, so this may run at any point
// after Prepare. Before the first Prepare there is no context and nothing is drawn.
void Overlay::Draw(DrawList& list) {
    if (!context_)
        return;
    ImGui::SetCurrentContext(context_->Gui);
    const ImDrawData* data = ImGui::GetDrawData();
    for (const ImDrawList* layer : std::span(data->CmdLists, data->CmdListsCount)) {
        // A layer's commands share its vertices, and their indices count from the layer's first
        // vertex, so each command passes the whole set.
        std::vector<Vertex> vertices;
        std::ranges::transform(layer->VtxBuffer, std::back_inserter(vertices), ToVertex);
        for (const ImDrawCmd& command : layer->CmdBuffer) {
            const ImDrawIdx* first = layer->IdxBuffer.Data + command.IdxOffset;
            const ImVec4& clip = command.ClipRect;
            list.SetClip(FlipY(Rect::Between({clip.x, clip.y}, {clip.z, clip.w})));
            list.AddTriangles(context_->Font, vertices, std::vector<int>(first, first + command.ElemCount));
        }
    }
    // Lifts the last command's clip, which would otherwise cut whatever is added to the list next.
    list.SetClip(std::nullopt);
}

void Overlay::SetStyle(Color tint, int fontSize) {
    struct Shade {
        ImGuiCol Part;
        float Brightness;
        float Alpha;
    };
    static constexpr Shade Shades[] = {
        {ImGuiCol_Text, 1, 1},
        {ImGuiCol_Border, 0.6f, 1},
        {ImGuiCol_PopupBg, 0.05f, 0.85f},
        {ImGuiCol_FrameBg, 0.1f, 1},
        {ImGuiCol_Button, 0.2f, 1},
        {ImGuiCol_ButtonHovered, 0.25f, 1},
        {ImGuiCol_ButtonActive, 0.4f, 1},
        {ImGuiCol_ScrollbarGrab, 0.4f, 1},
        {ImGuiCol_ScrollbarGrabHovered, 0.5f, 1},
        {ImGuiCol_ScrollbarGrabActive, 0.6f, 1},
    };
    // Each part is a darker shade of the tint: with a white tint, borders come out as 0.6 grey and
    // buttons as 0.2.
    for (const auto& [part, brightness, alpha] : Shades)
        ImGui::GetStyle().Colors[part] = {tint.R * brightness, tint.G * brightness, tint.B * brightness,
                                          tint.A * alpha};
    // The scale is relative to the rasterised size: 0 gives 13 / 39, a third, and 300 is held to
    // 200 / 39.
    const int size = fontSize > 0 ? std::min(fontSize, LargestFontSize) : DefaultFontSize;
    ImGui::SetWindowFontScale(static_cast<float>(size) / RasterFontSize);
}

// ImGui derives a widget's identity from what follows "###" alone, so a caption may change without
// the widget losing its state. Two widgets at one position would share an identity. The caption is
// recorded with its area flipped to count from the bottom.
std::string Overlay::Place(const Rect& rect, const std::string& caption) {
    if (!caption.empty())
        items_.push_back({caption, FlipY(rect)});
    ImGui::SetCursorScreenPos({rect.X, rect.Y});
    return Format("###{0},{1}", rect.X, rect.Y);
}

// Painted straight into the window's draw list, so ImGui sees no widget here and the box itself
// takes no taps.
void Overlay::Box(const Rect& rect, const std::string& caption) {
    Place(rect, caption);
    const ImVec2 min{rect.X, rect.Y}, max{rect.Max().x, rect.Max().y};
    const ImVec2 size = ImGui::CalcTextSize(caption.c_str());
    ImDrawList& layer = *ImGui::GetWindowDrawList();
    layer.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_PopupBg));
    layer.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border));
    layer.AddText({rect.Center().x - size.x / 2, rect.Center().y - size.y / 2}, ImGui::GetColorU32(ImGuiCol_Text),
                  caption.c_str());
}

void Overlay::Label(const Rect& rect, const std::string& text) {
    Place(rect, text);
    ImGui::TextUnformatted(text.c_str());
}

bool Overlay::Button(const Rect& rect, const std::string& caption) {
    return ImGui::Button((caption + Place(rect, caption)).c_str(), {rect.Width, rect.Height});
}

// ImGui edits a fixed buffer of maxLength bytes, with the string's own terminator as the extra
// one. Longer text is cut to fit the buffer, but `text` itself is written only after an edit.
bool Overlay::TextField(const Rect& rect, std::string& text, int maxLength) {
    const std::string id = Place(rect, text);
    std::string buffer = text;
    buffer.resize(maxLength);
    // Centres the line: a field 60 high with a font of 20 gets 20 above and below. A field lower
    // than its font gets none.
    const float padding = std::max(0.0f, (rect.Height - ImGui::GetFontSize()) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetFontSize() / 2, padding});
    ImGui::SetNextItemWidth(rect.Width);
    const bool changed =
        ImGui::InputText(id.c_str(), buffer.data(), buffer.size() + 1, ImGuiInputTextFlags_AutoSelectAll);
    ImGui::PopStyleVar();
    if (ImGui::IsItemActive()) {
        context_->WasTyping = true;
        Input::Get().TextEntryArea = FlipY(rect);
    }
    if (changed)
        text = buffer.substr(0, buffer.find('\0'));
    return changed;
}

// The child window's lasting identity is what keeps the scroll position. Its padding must be
// pushed before BeginChild, which reads it, and it applies because the child has a border.
void Overlay::ScrollText(const Rect& rect, const std::string& text, float barWidth) {
    ImGui::GetStyle().ScrollbarSize = barWidth;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {ImGui::GetFontSize() / 2, ImGui::GetFontSize() / 2});
    ImGui::BeginChild(Place(rect, text).c_str(), {rect.Width, rect.Height}, true);
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

} // namespace engine
