#pragma once
// Fills the hooks by which the main window's item-data answers reach the steel sections and
// families, the bearings of steel designs, the timber E values, columns and posts.
void InstallDesignDataHooks();
