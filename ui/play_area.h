// The play area: the star field with the lander, its flame, the wreck and
// the moon surface strip moved over it. Positions are kept exactly as the
// flight logic writes them; only the drawing snaps them to device pixels.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>

namespace vesk {

enum class Sprite { Surface, Flame, Lander, Wreck };

class PlayArea : public QWidget {
public:
    explicit PlayArea(QWidget* parent = nullptr);

    float Left(Sprite sprite) const { return At(sprite).left; }
    float Top(Sprite sprite) const { return At(sprite).top; }
    float Height(Sprite sprite) const { return static_cast<float>(At(sprite).size.height()); }
    bool IsVisible(Sprite sprite) const { return At(sprite).visible; }

    // A change repaints only the pixels the sprite leaves and enters.
    void SetLeft(Sprite sprite, float left);
    void SetTop(Sprite sprite, float top);
    void SetVisible(Sprite sprite, bool visible);

    // A notice drawn across the middle, over everything; empty for none.
    void SetNotice(const QString& notice);
    const QString& Notice() const { return notice_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Image {
        QString file;
        QSize size;
        float left;
        float top;
        bool visible;
        QPixmap cache;
    };

    const Image& At(Sprite sprite) const { return images_[static_cast<int>(sprite)]; }
    Image& At(Sprite sprite) { return images_[static_cast<int>(sprite)]; }

    // The widget pixels a sprite covers where it stands now; empty if hidden.
    QRect Covered(const Image& image) const;
    QRect NoticeRect() const;

    // In drawing order: the lander stands in front of the surface strip, so
    // at touchdown it sinks into the rock instead of being swallowed by it.
    std::array<Image, 4> images_;
    QImage starField_;
    QString notice_;
};

}  // namespace vesk
