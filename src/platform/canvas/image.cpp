/*
 * Copies the image's settings and the given box into one draw item, and adds none when the box has
 * no area or a partial fill is at zero.
 */
#include "platform/canvas/image.h"

#include "platform/canvas/button.h"
#include "platform/canvas/rect.h"
#include "platform/scene.h"

void Image::Describe(Fields<Image>& fields) {
    fields.Add("sprite", &Image::Picture)
        .Add("disabled_sprite", &Image::DisabledPicture)
        .Add("slice_scale", &Image::SliceScale)
        .Add("keep_aspect", &Image::KeepAspect)
        .Add("fill", &Image::Fill)
        .Add("amount", &Image::_fillAmount)
        .Add("shine_width", &Image::ShineWidth);
}

void Image::SetNativeSize() {
    if (Picture) GetComponent<Rect>()->SetSize(Picture.NativeSize());
}

void Image::Draw(const DrawBox& box, DrawList& list) const {
    if (box.Size.x <= 0 || box.Size.y <= 0 || (Fill != FillMode::None && _fillAmount <= 0)) return;
    // Fills the shared part, with its matrix, tint, clip and grey, from the box.
    ImageDraw draw{box};
    draw.Picture = Picture;
    if (const Ref<Button> button = DisabledPicture ? GetComponent<Button>() : nullptr;
        button && !button->Interactable) {
        draw.Picture = DisabledPicture;
        // The box brings the grey of its style along; the disabled sprite already shows the state
        // and replaces that effect.
        draw.Grey = 0;
    }
    draw.SliceScale = SliceScale;
    draw.KeepAspect = KeepAspect;
    draw.Fill = Fill;
    draw.FillAmount = _fillAmount;
    draw.Shine = ShineLocation;
    draw.ShineWidth = ShineWidth;
    list.push_back(std::move(draw));
}
