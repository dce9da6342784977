// A context of its own on Mesa under the test display: creation, presenting
// only when asked, letting go of the drawable, and entry-point lookup.

#include "gpu/GLFixture.h"
#include "gpu/GPUCaps.h"
#include "gpu/OGLContext.h"

#include <QOpenGLContext>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Zelto::GPU;

TEST(OGLResolveFunction, FindsOnlyWhatTheLibraryHas) {
  EXPECT_NE(OGL::ResolveFunction("glGetString"), nullptr);
  EXPECT_NE(OGL::ResolveFunction("glActiveTextureARB"), nullptr);
  EXPECT_EQ(OGL::ResolveFunction("glNoSuchEntryPointZelto"), nullptr);
}

class OwnContextTest : public ::testing::Test {
protected:
  void SetUp() override {
    Zelto::GPU::Test::app();
    OGL::PixelFormatRequest r;
    r.colorBits = 8, r.depthBits = -1, r.stencilBits = -1;
    context.reset(new OGL::Context(r, nullptr));
    ASSERT_TRUE(OGL::Create(context.get()));
    ASSERT_NE(context->context(), nullptr);
  }
  void TearDown() override { context.reset(); }
  std::unique_ptr<OGL::Context> context;
};

TEST_F(OwnContextTest, RequestHoldsWhatWasGranted) {
  const OGL::PixelFormatRequest &r = context->request;
  EXPECT_GE(r.colorBits, 16);
  EXPECT_EQ(r.redBits, (r.colorBits - r.alphaBits) / 3);
}

TEST_F(OwnContextTest, FramesArePresentedOnlyWhenAsked) {
  OGL::ContextStack::Push(context.get());
  ASSERT_TRUE(context->BeginFrame());
  context->Flush(); // inside the frame: nothing yet
  context->EndFrame(false);
  EXPECT_EQ(context->FlushCount(), 0);
  ASSERT_TRUE(context->BeginFrame());
  context->EndFrame(true);
  EXPECT_EQ(context->FlushCount(), 1);
  context->EndFrame(true); // no frame open
  EXPECT_EQ(context->FlushCount(), 1);
  OGL::ContextStack::Pop(context.get());
  // Being torn down: nothing more reaches the drawable.
  context->destroyed = true;
  context->Flush();
  EXPECT_EQ(context->FlushCount(), 1);
}

TEST_F(OwnContextTest, HiddenWidgetIsNotPresented) {
  QWidget hidden;
  OGL::Context onHidden(OGL::PixelFormatRequest(), &hidden);
  ASSERT_TRUE(OGL::Create(&onHidden));
  onHidden.Flush();
  EXPECT_EQ(onHidden.FlushCount(), 0);
  hidden.show();
  onHidden.Flush();
  EXPECT_EQ(onHidden.FlushCount(), 1);
  onHidden.Release();
}

TEST_F(OwnContextTest, ClearDrawableLetsGoUnlessDestroyed) {
  context->MakeCurrent();
  ASSERT_EQ(QOpenGLContext::currentContext(), context->context());
  context->destroyed = true;
  context->ClearDrawable();
  EXPECT_EQ(QOpenGLContext::currentContext(), context->context());
  context->destroyed = false;
  context->ClearDrawable();
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}
