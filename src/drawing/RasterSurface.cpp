/*
 * Turns drawing calls in world coordinates into pixels of a visible picture laid over a persistent
 * one, repainting as little as it can. Each draw method converts to logical pixels, works out a
 * footprint in device pixels and hands a Call to Add, which queues it or paints it at once. Queued
 * calls wait until Repaint, visiblePicture or TakeDamage runs Settle, which compares them with the
 * calls already shown, restores the differing rectangles from the persistent picture and repaints
 * there. Drawing in persistent mode marks both pictures and turns the queue off until ForgetCalls
 * resets it.
 */
#include "drawing/RasterSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

#include "drawing/CoverageRaster.h"
#include "drawing/DisjointRects.h"

namespace korvanto {

namespace {

QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// Fonts are sized as on a 96 dpi screen whatever the picture's ratio.
constexpr int kDotsPerMeterAt96Dpi = 3780;

// Anti-aliasing and curve flattening reach a little beyond the exact outline.
constexpr int kFootprintMargin = 2;

// Past this share of the picture, one whole copy and one pass over every call is cheaper.
constexpr long long kWholeRedrawShare = 2;

// Both pictures must hold 32-bit pixels and contain the whole of `rect`, as nothing is clipped
// here. The line strides are taken separately because a row may be padded.
void CopyPixels(const QImage& from, QImage& to, QRect rect) {
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    const qsizetype fromLine = from.bytesPerLine();
    const qsizetype toLine = to.bytesPerLine();
    const uchar* source = from.constBits() + rect.top() * fromLine + rect.left() * sizeof(QRgb);
    uchar* target = to.bits() + rect.top() * toLine + rect.left() * sizeof(QRgb);
    for (int row = 0; row < rect.height(); ++row) {
        std::memcpy(target + row * toLine, source + row * fromLine, rowBytes);
    }
}

std::uint64_t Mix(std::uint64_t hash, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 0x100000001b3ULL;
}

// Compares the bits because Qt's own comparison of points is fuzzy: a call moved by a tiny amount
// would count as unchanged and keep its old edge pixels. Here 0.0 and -0.0 differ, which costs at
// most a needless redraw.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(QPointF a, QPointF b) {
    return SameBits(a.x(), b.x()) && SameBits(a.y(), b.y());
}

}  // namespace

// The footprint, text bounds and QFont are left out because they follow from the compared fields
// while size, ratio and font generation stand still. A new field that affects the pixels must be
// added here, or Settle will keep stale pixels.
bool RasterSurface::Call::operator==(const Call& other) const {
    return kind == other.kind && color == other.color && penWidth == other.penWidth &&
           SameBits(p1, other.p1) && SameBits(p2, other.p2) && SameBits(radius, other.radius) &&
           SameBits(startDegrees, other.startDegrees) && SameBits(spanDegrees, other.spanDegrees) &&
           font == other.font && text == other.text;
}

namespace {

// A template because Call is private to RasterSurface and cannot be named here, though it can be
// deduced. Radius, angles, font and text are not hashed, so different calls may share a hash and
// Settle confirms each candidate with operator==. Whatever is hashed must also be compared there,
// or equal calls would miss each other.
template <typename CallT>
std::uint64_t HashOf(const CallT& call) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = Mix(hash, static_cast<double>(static_cast<int>(call.kind) * 65536 + call.penWidth));
    hash = Mix(hash, call.color.r * 65536.0 + call.color.g * 256.0 + call.color.b);
    hash = Mix(hash, call.p1.x());
    hash = Mix(hash, call.p1.y());
    hash = Mix(hash, call.p2.x());
    hash = Mix(hash, call.p2.y());
    return hash;
}

}  // namespace

RasterSurface::RasterSurface(QSize size, qreal devicePixelRatio, Redraw redraw) : redraw_(redraw) {
    font_.setStyleStrategy(kLabelStyleStrategy);
    Resize(size, devicePixelRatio);
}

// Negative sizes become zero. Size and ratio are set before NewPicture, which reads them. The text
// masks go because they were rasterised at the old ratio, and a metrics generation of -1 matches
// no font generation, so the next PrintText measures afresh.
void RasterSurface::Resize(QSize size, qreal devicePixelRatio) {
    size_ = size.expandedTo(QSize(0, 0));
    devicePixelRatio_ = devicePixelRatio;
    persistent_ = NewPicture();
    visible_ = NewPicture();
    blank_ = true;
    ForgetCalls();
    metricsGeneration_ = -1;
    textMasks_.clear();
    DamageEverything();
}

// Rounds up so that a fractional last pixel still has room: 101 logical pixels at ratio 1.5 give
// 151.5, hence 152 device pixels. The 32-bit format is what CopyPixels relies on, and the ratio
// set on the image lets a QPainter on it work in logical pixels.
QImage RasterSurface::NewPicture() const {
    const QSize device(static_cast<int>(std::ceil(size_.width() * devicePixelRatio_)),
                       static_cast<int>(std::ceil(size_.height() * devicePixelRatio_)));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio_);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(ToQColor(background_));
    return image;
}

// Call this when the visible picture equals the persistent one, since an empty `shown_` claims
// just that. It also turns queueing back on in Changes mode after persistent drawing had turned it
// off.
void RasterSurface::ForgetCalls() {
    shown_.clear();
    pending_.clear();
    settled_ = true;
    followsCalls_ = redraw_ == Redraw::Changes;
}

// Needs right to differ from left and bottom from top. With top 5, bottom -5 and a height of 200,
// y = 5 maps to 0 and y = 0 to -5 * 200 / -10 = 100, so a top above the bottom gives a y-up world.
QPointF RasterSurface::WorldToPixel(double x, double y) const {
    return QPointF((x - left_) * size_.width() / (right_ - left_),
                   (y - top_) * size_.height() / (bottom_ - top_));
}

QPointF RasterSurface::PixelToWorld(QPointF pixel) const {
    return QPointF(left_ + pixel.x() * (right_ - left_) / size_.width(),
                   top_ + pixel.y() * (bottom_ - top_) / size_.height());
}

// Affects later calls alone: those already queued hold pixel positions.
void RasterSurface::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

float RasterSurface::ClientWidth() const {
    return static_cast<float>(size_.width());
}

float RasterSurface::ClientHeight() const {
    return static_cast<float>(size_.height());
}

void RasterSurface::SetBackground(Color color) {
    // The fill may be skipped when both pictures already hold this very colour. Otherwise the
    // persistent picture is wiped too, so its drawings are lost.
    if (!blank_ || color != background_) {
        persistent_.fill(ToQColor(color));
        visible_.fill(ToQColor(color));
        blank_ = true;
    }
    background_ = color;
    ForgetCalls();
    DamageEverything();
}

void RasterSurface::Clear() {
    if (persistentMode_) {
        if (!blank_) {
            persistent_.fill(ToQColor(background_));
            visible_.fill(ToQColor(background_));
            blank_ = true;
        }
        ForgetCalls();
        DamageEverything();
        return;
    }
    // In this mode nothing is queued, so the persistent picture is copied back whole.
    if (redraw_ == Redraw::Everything) {
        visible_ = persistent_.copy();
        DamageEverything();
        return;
    }
    // Persistent drawing has broken the link between `shown_` and the visible picture, so the
    // picture is rebuilt from the layer before ForgetCalls resumes queueing.
    if (!followsCalls_) {
        CopyPixels(persistent_, visible_, visible_.rect());
        ForgetCalls();
        DamageEverything();
        return;
    }
    // No pixel changes yet: `shown_` still describes the picture, and the next Settle removes what
    // the new frame does not draw again. If nothing was shown, there is nothing to remove and the
    // picture is already settled.
    pending_.clear();
    settled_ = shown_.empty();
}

void RasterSurface::SetPersistent(bool on) {
    persistentMode_ = on;
}

void RasterSurface::Repaint() {
    Settle();
    if (repaintHandler_) {
        repaintHandler_();
    }
}

void RasterSurface::SetPenWidth(int pixels) {
    penWidth_ = std::max(1, pixels);
}

const QImage& RasterSurface::visiblePicture() const {
    Settle();
    return visible_;
}

QRegion RasterSurface::TakeDamage() {
    Settle();
    QRegion region;
    if (damageEverything_) {
        region = QRect(QPoint(0, 0), size_);
    } else {
        // Dividing by the ratio can give fractions, so each rectangle is rounded outwards: device
        // columns 4 to 7 at ratio 1.5 are 2.67 to 4.67 and become 2 to 5. Rounding inwards would
        // leave changed edge pixels unpresented.
        for (const QRect& device : MergeIntoDisjoint(std::move(damage_))) {
            const QRectF logical(device.x() / devicePixelRatio_, device.y() / devicePixelRatio_,
                                 device.width() / devicePixelRatio_,
                                 device.height() / devicePixelRatio_);
            region += logical.toAlignedRect();
        }
    }
    damage_.clear();
    damageEverything_ = false;
    return region;
}

void RasterSurface::AddDamage(QRect deviceRect) const {
    if (!damageEverything_ && !deviceRect.isEmpty()) {
        damage_.push_back(deviceRect);
    }
}

// The list is dropped because the whole picture covers it, and AddDamage ignores further
// rectangles until TakeDamage resets the flag.
void RasterSurface::DamageEverything() const {
    damageEverything_ = true;
    damage_.clear();
}

// Must enclose every pixel the call can change, since Settle restores and repaints by footprint;
// one too small leaves traces behind. A level line from (10,10) to (20,10) with spread 2 at ratio
// 1.5 grows to x 8 to 22 and y 8 to 12, becomes 12 to 33 and 12 to 18 in device pixels, and with
// the margin 10 to 35 and 10 to 20.
QRect RasterSurface::Footprint(QRectF logical, double spread) const {
    const QRectF grown = logical.normalized().adjusted(-spread, -spread, spread, spread);
    const QRectF device(grown.x() * devicePixelRatio_, grown.y() * devicePixelRatio_,
                        grown.width() * devicePixelRatio_, grown.height() * devicePixelRatio_);
    return device.toAlignedRect()
        .adjusted(-kFootprintMargin, -kFootprintMargin, kFootprintMargin, kFootprintMargin)
        .intersected(QRect(QPoint(0, 0), visible_.size()));
}

// Two coordinate systems meet here: the painter takes logical pixels, while the coverage functions
// take device pixels and so get every length multiplied by the ratio. `deviceClip` reaches only
// the latter; the caller must set the matching clip on the painter.
void RasterSurface::Draw(QPainter& painter, const Call& call, QImage& image,
                         QRect deviceClip) const {
    const QColor color = ToQColor(call.color);
    switch (call.kind) {
        case Call::Kind::Line:
            StrokeSegment(image, call.p1 * devicePixelRatio_, call.p2 * devicePixelRatio_,
                          call.penWidth * devicePixelRatio_, call.color, deviceClip);
            break;
        case Call::Kind::Box:
            painter.setPen(QPen(color, call.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(color);
            painter.drawRect(QRectF(call.p1, call.p2));
            break;
        case Call::Kind::Arc: {
            // p1 is the top-left corner of the circle's bounds, p2 their size.
            const double r = call.p2.x() / 2.0;
            const QPointF centre(call.p1.x() + r, call.p1.y() + r);
            // The radius is negative when the world scale is mirrored, hence the abs. Clipping to
            // the footprint limits the work to the arc's extent instead of the whole circle.
            StrokeArc(image, centre * devicePixelRatio_, std::abs(r) * devicePixelRatio_,
                      call.startDegrees, call.spanDegrees, call.penWidth * devicePixelRatio_,
                      call.color, deviceClip.intersected(call.footprint));
            break;
        }
        case Call::Kind::Dot:
            FillDisc(image, call.p1 * devicePixelRatio_, call.radius * devicePixelRatio_,
                     call.color, deviceClip);
            break;
        case Call::Kind::Pixel:
            painter.fillRect(QRectF(call.p1, QSizeF(1, 1)), color);
            break;
        case Call::Kind::Text: {
            // Labels repeat every frame: their glyphs are rasterised once, then only blended.
            const TextMask& mask = MaskOf(call);
            const QPointF topLeft = (call.p1 + mask.offset) * devicePixelRatio_;
            FillMask(image, mask.coverage, topLeft.toPoint(), call.color, deviceClip);
            break;
        }
    }
}

// The key holds no colour because the mask keeps only alpha, so one label in two colours shares a
// mask. The returned reference stays valid while others are added, as a std::map does not move its
// elements.
const RasterSurface::TextMask& RasterSurface::MaskOf(const Call& call) const {
    const auto key = std::make_pair(call.font, call.text);
    auto found = textMasks_.find(key);
    if (found != textMasks_.end()) {
        return found->second;
    }
    const QRect bounds = call.textBounds;
    constexpr int kMargin = 2;
    const QRectF area = QRectF(bounds).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QImage coverage(QSizeF(area.size() * devicePixelRatio_).toSize(),
                    QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(devicePixelRatio_);
    coverage.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    coverage.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    coverage.fill(Qt::transparent);
    {
        // Scoped so that the painter ends before the image is moved into the map.
        QPainter painter(&coverage);
        painter.setFont(call.textFont);
        painter.setPen(Qt::black);
        // Puts the baseline origin where the area's top-left corner lands on (0,0). Bounds of
        // (1,-9) sized 7 by 9 give an area from (-1,-11) sized 11 by 13, so the text is drawn at
        // (1,11) and the stored offset is (-1,-11).
        painter.drawText(-area.topLeft(), call.text);
    }
    return textMasks_.emplace(key, TextMask{std::move(coverage), area.topLeft()}).first->second;
}

void RasterSurface::Add(Call call) {
    if (size_.isEmpty()) {
        return;
    }
    blank_ = false;
    if (followsCalls_ && !persistentMode_) {
        pending_.push_back(std::move(call));
        settled_ = false;
        return;
    }
    // Calls queued before persistent mode was switched on must be painted first, or this one would
    // end up beneath them.
    Settle();
    const auto paintOn = [&](QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(painter, call, image, image.rect());
    };
    paintOn(visible_);
    if (persistentMode_) {
        paintOn(persistent_);
        // The layer changed under the picture: until the next clear, draw as the calls come.
        shown_.clear();
        pending_.clear();
        followsCalls_ = false;
    }
    if (redraw_ == Redraw::Everything) {
        DamageEverything();
    } else {
        AddDamage(call.footprint);
    }
}

void RasterSurface::RedrawAll() const {
    CopyPixels(persistent_, visible_, visible_.rect());
    QPainter painter(&visible_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Call& call : pending_) {
        Draw(painter, call, visible_, visible_.rect());
    }
    DamageEverything();
}

// Const because looking at the picture triggers it; the members it changes are mutable. Calls are
// paired in increasing order, since order decides which overlapping shape is on top. With A B C D
// shown and A C D E wanted, A is the common start, C and D pair up, and only the footprints of B
// and E are redrawn.
void RasterSurface::Settle() const {
    if (!followsCalls_ || settled_) {
        return;
    }
    settled_ = true;

    // Pair the calls shown with the calls wanted, in order; what stays unpaired changed.
    std::vector<QRect> changed;
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(shown_.begin(), shown_.end(), pending_.begin(), pending_.end()).first -
        shown_.begin());
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> shownAt;
    // The test precedes the decrement, so the index runs from the last call down to `common`
    // without wrapping below zero.
    for (std::size_t i = shown_.size(); i-- > common;) {
        shownAt[HashOf(shown_[i])].push_back(i);  // descending, so the earliest is at the back
    }
    std::vector<bool> paired(shown_.size(), false);
    std::size_t next = common;
    for (std::size_t k = common; k < pending_.size(); ++k) {
        bool found = false;
        const auto candidates = shownAt.find(HashOf(pending_[k]));
        if (candidates != shownAt.end()) {
            std::vector<std::size_t>& at = candidates->second;
            // Indices below `next` can go for good because `next` never decreases. This also
            // discards calls already paired, so none is used twice.
            while (!at.empty() && at.back() < next) {
                at.pop_back();
            }
            for (auto it = at.rbegin(); it != at.rend(); ++it) {
                if (shown_[*it] == pending_[k]) {
                    paired[*it] = true;
                    next = *it + 1;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            changed.push_back(pending_[k].footprint);
        }
    }
    for (std::size_t i = common; i < shown_.size(); ++i) {
        if (!paired[i]) {
            changed.push_back(shown_[i].footprint);
        }
    }
    // A copy, because calls made before the next clear are appended to `pending_` and compared
    // again; the common start then covers all that is shown.
    shown_ = pending_;
    if (changed.empty()) {
        return;
    }

    // The regions must not overlap: a pixel in two of them would be painted twice, and its partly
    // covered edges would blend too strongly.
    const std::vector<QRect> regions = MergeIntoDisjoint(std::move(changed));
    const long long area = static_cast<long long>(visible_.width()) * visible_.height();
    // True once the regions exceed half the picture: for 1000 by 800 pixels, above 400000.
    if (TotalArea(regions) * kWholeRedrawShare > area) {
        RedrawAll();
        return;
    }
    // The restore wipes unchanged calls inside the region as well, so the loop below repaints
    // every queued call that touches it, in the original order.
    for (const QRect& region : regions) {
        CopyPixels(persistent_, visible_, region);
        AddDamage(region);
    }
    QPainter painter(&visible_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& region : regions) {
        // The painter works in logical pixels; the rounding maps this back to `region`.
        painter.setClipRect(QRectF(region.x() / devicePixelRatio_, region.y() / devicePixelRatio_,
                                   region.width() / devicePixelRatio_,
                                   region.height() / devicePixelRatio_));
        for (const Call& call : pending_) {
            if (call.footprint.intersects(region)) {
                Draw(painter, call, visible_, region);
            }
        }
    }
}

void RasterSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    Call call;
    call.kind = Call::Kind::Line;
    call.color = color;
    call.penWidth = penWidth_;
    call.p1 = WorldToPixel(x1, y1);
    call.p2 = WorldToPixel(x2, y2);
    call.footprint = Footprint(QRectF(call.p1, call.p2), penWidth_ / 2.0);
    Add(std::move(call));
}

// Corners may come in any order, so the box is normalised. The outline straddles its edge: a box
// from 10 to 20 with pen width 4 paints from 8 to 22, which the footprint's half pen width covers.
void RasterSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    const QRectF box = QRectF(WorldToPixel(x1, y1), WorldToPixel(x2, y2)).normalized();
    Call call;
    call.kind = Call::Kind::Box;
    call.color = color;
    call.penWidth = penWidth_;
    call.p1 = box.topLeft();
    call.p2 = box.bottomRight();
    call.footprint = Footprint(box, penWidth_ / 2.0);
    Add(std::move(call));
}

void RasterSurface::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    const QPointF centre = WorldToPixel(cx, cy);
    // Only the horizontal scale is used, so the arc stays circular even when the two axes are
    // scaled differently.
    const double r = radius * (size_.width() / (right_ - left_));
    const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    double span = static_cast<double>(end) - start;
    // An end before the start means passing through zero: from 270 to 90 degrees the difference of
    // -180 becomes a span of 180. Equal angles give a span of zero, not a full circle.
    if (span < 0) {
        span += kTwoPi;
    }
    constexpr double kDegrees = 180 / std::numbers::pi;
    Call call;
    call.kind = Call::Kind::Arc;
    call.color = color;
    call.penWidth = penWidth_;
    call.p1 = bounds.topLeft();
    call.p2 = QPointF(bounds.width(), bounds.height());
    // Qt's angles run counter-clockwise on the screen, the same sense as the y-up world.
    call.startDegrees = start * kDegrees;
    call.spanDegrees = span * kDegrees;

    // The arc's own extent: its ends and the quarter points it passes.
    const auto at = [&](double degrees) {
        const double a = degrees / kDegrees;
        return QPointF(centre.x() + std::abs(r) * std::cos(a),
                       centre.y() - std::abs(r) * std::sin(a));
    };
    const QPointF first = at(call.startDegrees);
    double minX = first.x(), maxX = first.x(), minY = first.y(), maxY = first.y();
    const auto include = [&](QPointF p) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    };
    include(at(call.startDegrees + call.spanDegrees));
    // An arc can bulge past its ends only at multiples of 90 degrees. From 45 through 90 degrees
    // the loop starts at 90, adds the top of the circle and stops, as 180 lies past the end at
    // 135.
    for (double quarter = std::ceil(call.startDegrees / 90) * 90;
         quarter <= call.startDegrees + call.spanDegrees; quarter += 90) {
        include(at(quarter));
    }
    const QRectF extent(QPointF(minX, minY), QPointF(maxX, maxY));
    call.footprint = Footprint(extent, penWidth_ / 2.0 + 1.0);
    Add(std::move(call));
}

void RasterSurface::DrawDot(float x, float y, Color color) {
    const QPointF centre = WorldToPixel(x, y);
    Call call;
    call.color = color;
    call.penWidth = penWidth_;
    // Flooring picks the logical pixel that holds the point: (12.7, 5.2) fills the one at (12, 5).
    // Wider pens give a disc about the exact point, with half the pen width as radius.
    if (penWidth_ == 1) {
        // Exactly the one pixel under the point.
        call.kind = Call::Kind::Pixel;
        call.p1 = QPointF(std::floor(centre.x()), std::floor(centre.y()));
        call.footprint = Footprint(QRectF(call.p1, QSizeF(1, 1)), 0.0);
    } else {
        call.kind = Call::Kind::Dot;
        call.p1 = centre;
        call.radius = penWidth_ / 2.0;
        call.footprint = Footprint(QRectF(centre, QSizeF(0, 0)), call.radius);
    }
    Add(std::move(call));
}

void RasterSurface::SetTextColor(Color color) {
    textColor_ = color;
}

// The generation rises only on a real change, so setting the same size each frame keeps the cached
// metrics, bounds and masks in use. It never returns to an old number, so a cached entry cannot be
// taken for another font.
void RasterSurface::SetFontSize(float points) {
    if (font_.pointSizeF() != points) {
        font_.setPointSizeF(points);
        ++fontGeneration_;
    }
}

void RasterSurface::SetFontName(const std::string& name) {
    const QString family = QString::fromStdString(name);
    if (font_.family() != family) {
        font_.setFamily(family);
        ++fontGeneration_;
    }
}

void RasterSurface::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void RasterSurface::PrintText(const std::string& text) {
    if (size_.isEmpty()) {
        return;
    }
    // Measured through a painter on the picture so that the picture's own resolution applies. The
    // cached bounds belong to the previous metrics and must go with them.
    if (metricsGeneration_ != fontGeneration_ || !metrics_) {
        QPainter painter(&persistent_);
        painter.setFont(font_);
        metrics_ = painter.fontMetrics();
        metricsGeneration_ = fontGeneration_;
        textBounds_.clear();
    }
    const QFontMetrics& metrics = *metrics_;
    const QPointF topLeft = WorldToPixel(textX_, textY_);
    Call call;
    call.kind = Call::Kind::Text;
    call.color = textColor_;
    // The text position is the top-left corner but Qt draws from the baseline: a top at 40 with an
    // ascent of 12 puts the baseline at 52.
    call.p1 = QPointF(topLeft.x(), topLeft.y() + metrics.ascent());
    call.font = fontGeneration_;
    call.text = QString::fromStdString(text);
    // Kept with the call because `font_` may change before a queued call is painted.
    call.textFont = font_;
    // Laying the text out to measure it costs more than drawing it; the labels are few.
    auto bounds = textBounds_.find(call.text);
    if (bounds == textBounds_.end()) {
        bounds = textBounds_.emplace(call.text, metrics.boundingRect(call.text)).first;
    }
    call.textBounds = bounds->second;
    // The spread leaves room for glyphs and mask margin beyond the measured bounds: a height of 16
    // gives 5 logical pixels, against the mask's margin of 2.
    call.footprint =
        Footprint(QRectF(call.textBounds).translated(call.p1), metrics.height() / 4.0 + 1.0);
    Add(std::move(call));
}

}  // namespace korvanto
