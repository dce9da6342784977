// The fixed-function drawing operations of the GPU widget: the default
// state, the depth mask of partial redraws, points, lines, areas and the tile
// programs. Each operation returns the state it changed to the default.

#include "gpu/GLDefs.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/Texture.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_3>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GPU {

namespace {

QOpenGLFunctions_1_3* gl()
{
    return glFunctions<QOpenGLFunctions_1_3>();
}

float clampedAlpha(const QColor& c)
{
    return float(std::min(1.0, std::max(0.0, c.alphaF())));
}

bool invisible(const QColor& c)
{
    return clampedAlpha(c) < 0.00001f;
}

void setColour(QOpenGLFunctions_1_3* f, const QColor& c)
{
    f->glColor4f(float(c.redF()), float(c.greenF()), float(c.blueF()), clampedAlpha(c));
}

void blendOn(QOpenGLFunctions_1_3* f)
{
    f->glEnable(GL_ALPHA_TEST);
    f->glEnable(GL_BLEND);
    f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void blendOff(QOpenGLFunctions_1_3* f)
{
    f->glDisable(GL_BLEND);
    f->glBlendFunc(GL_ONE, GL_ZERO);
    f->glDisable(GL_ALPHA_TEST);
}

// One combiner stage; the alpha half takes colour operands and turns them
// into their alpha forms.
struct Half
{
    GLenum op;
    GLenum src0, opd0, src1 = GL_PREVIOUS, opd1 = GL_SRC_COLOR, src2 = GL_PREVIOUS, opd2 = GL_SRC_COLOR;
};

GLenum alphaOperand(GLenum o)
{
    return o == GL_SRC_COLOR ? GL_SRC_ALPHA : o == GL_ONE_MINUS_SRC_COLOR ? GL_ONE_MINUS_SRC_ALPHA : o;
}

void setStage(QOpenGLFunctions_1_3* f, const Half& rgb, const Half& alpha)
{
    f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, rgb.op);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, rgb.src0);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, rgb.opd0);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, rgb.src1);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, rgb.opd1);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, rgb.src2);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, rgb.opd2);
    f->glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.0f);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, alpha.op);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, alpha.src0);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, alphaOperand(alpha.opd0));
    f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, alpha.src1);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, alphaOperand(alpha.opd1));
    f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_ALPHA, alpha.src2);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_ALPHA, alphaOperand(alpha.opd2));
    f->glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, 1.0f);
}

void setEnvColour(QOpenGLFunctions_1_3* f, float r, float g, float b, float a)
{
    const float c[4] = {r, g, b, a};
    f->glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, c);
}

void unitOff(QOpenGLFunctions_1_3* f, GLenum unit)
{
    f->glActiveTexture(unit);
    f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    f->glBindTexture(GL_TEXTURE_2D, 0);
    f->glDisable(GL_TEXTURE_2D);
}

// Draws in a colour, blending while the colour is translucent.
void inColour(QOpenGLFunctions_1_3* f, const QColor& colour, const std::function<void()>& draw)
{
    setColour(f, colour);
    const bool translucent = clampedAlpha(colour) < 1.0f;
    if (translucent)
        blendOn(f);
    draw();
    if (translucent)
        blendOff(f);
    f->glColor4f(1, 1, 1, 1);
}

void sendVertices(QOpenGLFunctions_1_3* f, GLenum mode, const float* points, int count)
{
    f->glBegin(mode);
    for (int i = 0; i < count; ++i)
        f->glVertex2f(points[2 * i] + GPUWidget::kRasterOffset, points[2 * i + 1] + GPUWidget::kRasterOffset);
    f->glEnd();
}

}  // namespace

void GPUWidget::ResetGLState(bool)
{
    auto* f = gl();
    if (!f)
        return;
    f->glClearDepth(1.0);
    f->glClearStencil(0);
    f->glDisable(GL_CULL_FACE);
    f->glShadeModel(GL_FLAT);
    f->glDisable(GL_COLOR_MATERIAL);
    f->glDisable(GL_LIGHTING);
    f->glPolygonMode(GL_FRONT, GL_FILL);
    f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    f->glDisable(GL_STENCIL_TEST);
    f->glDisable(GL_DEPTH_TEST);
    f->glDepthMask(GL_FALSE);
    f->glDepthFunc(GL_LEQUAL);
    f->glDepthRange(0.0, 1.0);
    f->glDisable(GL_ALPHA_TEST);
    f->glAlphaFunc(GL_GREATER, 0.0f);
    f->glDisable(GL_BLEND);
    f->glBlendFunc(GL_ONE, GL_ZERO);
    f->glMatrixMode(GL_PROJECTION);
    f->glLoadIdentity();
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadIdentity();
    f->glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    const int units = caps ? std::max(1, caps->textureUnits) : 2;
    for (int u = 0; u < units; ++u) {
        f->glActiveTexture(GL_TEXTURE0 + u);
        f->glDisable(GL_TEXTURE_2D);
        f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        f->glMatrixMode(GL_TEXTURE);
        f->glLoadIdentity();
        for (GLenum g : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
            f->glDisable(g);
    }
    f->glActiveTexture(GL_TEXTURE0);
    f->glColor4f(1, 1, 1, 1);
    f->glMatrixMode(GL_MODELVIEW);
}

void GPUWidget::BeginDepthMask(bool clear, float depth)
{
    auto* f = gl();
    if (!f || !currentContext || currentContext->request.depthBits == 0)
        return;
    f->glDepthMask(GL_TRUE);
    if (clear) {
        f->glClearDepth(depth);
        f->glClear(GL_DEPTH_BUFFER_BIT | (currentContext->request.stencilBits ? GL_STENCIL_BUFFER_BIT : 0));
    }
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthFunc(GL_NOTEQUAL);
    f->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (depth == 0.0f)
        maskDepth = -1.0f;
}

void GPUWidget::UseDepthMask()
{
    auto* f = gl();
    if (!f)
        return;
    f->glDepthFunc(GL_EQUAL);
    f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    f->glDepthMask(GL_FALSE);
    maskDepth = 0;
}

void GPUWidget::EndDepthMask()
{
    if (auto* f = gl())
        f->glDisable(GL_DEPTH_TEST);
}

void GPUWidget::FillRects(const std::vector<Detail::RectT<int>>& rects)
{
    auto* f = gl();
    if (!f)
        return;
    f->glColor4f(0, 0, 0, 0);
    for (const auto& r : rects) {
        f->glBegin(GL_TRIANGLE_STRIP);
        f->glVertex3f(float(r.left), float(r.top), maskDepth);
        f->glVertex3f(float(r.right), float(r.top), maskDepth);
        f->glVertex3f(float(r.left), float(r.bottom), maskDepth);
        f->glVertex3f(float(r.right), float(r.bottom), maskDepth);
        f->glEnd();
    }
    f->glColor4f(1, 1, 1, 1);
}

void GPUWidget::DrawPoints(const float* points, int count, const QColor& colour)
{
    auto* f = gl();
    if (!f || invisible(colour))
        return;
    inColour(f, colour, [&] { sendVertices(f, GL_POINTS, points, count); });
}

void GPUWidget::setLineState(uint32_t stipple, float width)
{
    auto* f = gl();
    const uint16_t pattern = uint16_t(stipple & 0xFFFF);
    const int factor = std::max(1, int((stipple >> 16) & 0xFF));
    if (pattern != 0xFFFF) {
        f->glEnable(GL_LINE_STIPPLE);
        f->glLineStipple(factor, pattern);
    }
    f->glLineWidth(width);
}

void GPUWidget::DrawLines(const float* points, int count, bool strip, const QColor& colour, uint32_t stipple,
                          float width)
{
    auto* f = gl();
    if (!f || invisible(colour) || (stipple & 0xFFFF) == 0)
        return;
    inColour(f, colour, [&] {
        setLineState(stipple, width);
        sendVertices(f, strip ? GL_LINE_STRIP : GL_LINES, points, count);
        f->glLineWidth(1.0f);
        f->glDisable(GL_LINE_STIPPLE);
    });
}

void GPUWidget::drawContrastPasses(const std::function<void()>& draw)
{
    auto* f = gl();
    f->glColor4f(1, 1, 1, 1);
    f->glEnable(GL_BLEND);
    if (caps && (caps->extensions & Ext::NV_blend_square)) {
        f->glBlendFunc(GL_DST_COLOR, GL_ONE);
        draw();
        f->glBlendFunc(GL_ZERO, GL_DST_COLOR);
        for (int i = 0; i < 8; ++i)
            draw();
    }
    f->glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    draw();
    f->glDisable(GL_BLEND);
    f->glBlendFunc(GL_ONE, GL_ZERO);
}

void GPUWidget::DrawPointsContrast(const float* points, int count)
{
    auto* f = gl();
    if (!f)
        return;
    drawContrastPasses([&] { sendVertices(f, GL_POINTS, points, count); });
}

void GPUWidget::DrawLinesContrast(const float* points, int count, bool strip, uint32_t stipple, float width)
{
    auto* f = gl();
    if (!f || (stipple & 0xFFFF) == 0)
        return;
    setLineState(stipple, width);
    drawContrastPasses([&] { sendVertices(f, strip ? GL_LINE_STRIP : GL_LINES, points, count); });
    f->glLineWidth(1.0f);
    f->glDisable(GL_LINE_STIPPLE);
}

void GPUWidget::FillQuad(const float* q, const QColor& colour)
{
    auto* f = gl();
    if (!f || invisible(colour))
        return;
    inColour(f, colour, [&] {
        f->glBegin(GL_TRIANGLE_STRIP);
        for (int i : {0, 1, 3, 2})
            f->glVertex3f(q[2 * i], q[2 * i + 1], maskDepth);
        f->glEnd();
    });
}

void GPUWidget::FillFan(const float* centre, const float* points, int count, const QColor& colour)
{
    auto* f = gl();
    if (!f || invisible(colour))
        return;
    setColour(f, colour);
    blendOn(f);
    f->glBegin(GL_TRIANGLE_FAN);
    f->glVertex2f(centre[0], centre[1]);
    for (int i = 0; i < count; ++i)
        f->glVertex3f(points[2 * i], points[2 * i + 1], maskDepth);
    f->glEnd();
    blendOff(f);
    f->glColor4f(1, 1, 1, 1);
}

void GPUWidget::stripWithTile(const float* q, const int* extent, cTexture* tile, int unit, const float* origin,
                              cTexture* pattern)
{
    auto* f = gl();
    const float W = float(tile->width), H = float(tile->height);
    const float s0 = -0.033f / W, t0 = -0.033f / H;
    const float s1 = (float(extent[0]) - 0.033f) / W, t1 = (float(extent[1]) - 0.033f) / H;
    const float st[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
    float pst[4][2] = {};
    if (pattern) {
        const float Wp = float(pattern->width), Hp = float(pattern->height);
        const float ps0 = std::fmod((q[0] - origin[0]) / Wp, Wp) - 0.033f / Wp;
        const float ps1 = std::fmod((q[4] - origin[0]) / Wp, Wp) - 0.033f / Wp;
        const float pt0 = std::fmod((q[1] - origin[1]) / Hp, Hp) - 0.033f / Hp;
        const float pt1 = std::fmod((q[5] - origin[1]) / Hp, Hp) - 0.033f / Hp;
        const float p[4][2] = {{ps0, pt0}, {ps1, pt0}, {ps1, pt1}, {ps0, pt1}};
        std::copy(&p[0][0], &p[0][0] + 8, &pst[0][0]);
    }
    f->glBegin(GL_TRIANGLE_STRIP);
    for (int i : {0, 1, 3, 2}) {
        if (pattern)
            f->glMultiTexCoord2f(GL_TEXTURE0, pst[i][0], pst[i][1]);
        f->glMultiTexCoord2f(GL_TEXTURE0 + unit, st[i][0], st[i][1]);
        f->glVertex2f(q[2 * i], q[2 * i + 1]);
    }
    f->glEnd();
}

bool GPUWidget::BeginCheckerTiles(cTexture* pattern)
{
    auto* f = gl();
    if (!f)
        return false;
    f->glActiveTexture(GL_TEXTURE0);
    f->glEnable(GL_TEXTURE_2D);
    patternTexture = pattern;
    pattern->Bind();
    setStage(f, {GL_REPLACE, GL_TEXTURE, GL_SRC_COLOR}, {GL_REPLACE, GL_TEXTURE, GL_SRC_COLOR});
    f->glActiveTexture(GL_TEXTURE1);
    f->glEnable(GL_TEXTURE_2D);
    setStage(f, {GL_INTERPOLATE, GL_TEXTURE, GL_SRC_COLOR, GL_PREVIOUS, GL_SRC_COLOR, GL_TEXTURE, GL_SRC_ALPHA},
             {GL_REPLACE, GL_PREVIOUS, GL_SRC_COLOR});
    return true;
}

void GPUWidget::DrawCheckerTile(const float* quad, const float* origin, const int* extent, cTexture* tile)
{
    tile->Bind();
    stripWithTile(quad, extent, tile, 1, origin, patternTexture);
}

void GPUWidget::EndCheckerTiles()
{
    auto* f = gl();
    patternTexture = nullptr;
    unitOff(f, GL_TEXTURE1);
    unitOff(f, GL_TEXTURE0);
}

bool GPUWidget::BeginOpacityTiles(int textureFormat, float opacity)
{
    auto* f = gl();
    opacity = std::min(1.0f, std::max(0.0f, opacity));
    if (!f || opacity < 0.00001f)
        return false;
    blendOn(f);
    f->glActiveTexture(GL_TEXTURE0);
    f->glEnable(GL_TEXTURE_2D);
    if (opacity > 0.99999f) {
        setStage(f, {GL_REPLACE, GL_TEXTURE, GL_SRC_COLOR}, {GL_REPLACE, GL_TEXTURE, GL_SRC_COLOR});
    } else {
        setEnvColour(f, 1, 1, 1, opacity);
        if (HasAlpha(textureFormat))
            setStage(f, {GL_REPLACE, GL_TEXTURE, GL_SRC_COLOR},
                     {GL_MODULATE, GL_TEXTURE, GL_SRC_COLOR, GL_CONSTANT, GL_SRC_COLOR});
        else
            setStage(f, {GL_REPLACE, GL_TEXTURE, GL_SRC_COLOR}, {GL_REPLACE, GL_CONSTANT, GL_SRC_COLOR});
    }
    return true;
}

void GPUWidget::DrawOpacityTile(const float* quad, const float* origin, const int* extent, cTexture* tile)
{
    if (tile->uniformState < 0)
        return;
    tile->Bind();
    stripWithTile(quad, extent, tile, 0, origin, nullptr);
}

void GPUWidget::EndOpacityTiles()
{
    auto* f = gl();
    unitOff(f, GL_TEXTURE0);
    blendOff(f);
}

}  // namespace GPU
}  // namespace Zelto
