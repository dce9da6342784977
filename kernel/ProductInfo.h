#pragma once

// The product's fixed texts: its name and its full version.
namespace ProductInfo {
const char* name();
const char* fullVersionString();
} // namespace ProductInfo
