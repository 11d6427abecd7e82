#pragma once
// The summer restaurant's part of the kitchen's type registry. Call once before building its
// scene (the application does, with the other restaurants').
void registerSummerKinds();
