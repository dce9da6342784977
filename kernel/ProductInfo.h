#pragma once

// The product's fixed texts: its name, its maker and its full version.
namespace ProductInfo {
const char* name();
// The same name, as the product texts call it.
const char* productName();
// The short version shown in the window title ("12.6").
const char* versionString();
// Whether this build is the host plug-in.
bool isPlugin();
const char* fullVersionString();
// The maker's name; settings are stored under it and folders carry it.
const char* organizationName();
// The maker's web domain (organisation domain of the application).
const char* organizationDomain();
// The host of the maker's web site, for help pages and the site link.
const char* webHost();
} // namespace ProductInfo
