// Rotation keys: which land classes (A crops, B crops, non-irrigated U) keep
// their place through the seasons, and the mixing of the root-zone
// salinities so that each salinity belongs to a class of the settled key.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"

namespace varnelux {

// Derives the permanent fractions Ac, Bc, Uc (smallest A, B, U over the
// seasons), settles Kr from them and the input key KrInit, reports every
// changed key once per polygon as a runtime comment, and mixes the root zone
// (InitialRootZoneMix).
void RotationKeyCheck(TModelState& state, const TDataMod& data);

// The key a polygon gets from its input key and permanent fractions.
int SettledRotationKey(int krInit, double ac, double bc, double uc);

// Mixes the root-zone salinities into the classes of the settled key: at the
// start of a run from the initial salinities of season 1's areas (keys 1 … 10,
// polygons without farmers' responses), and, for polygons with responses,
// in proportion to the growth of their permanent fractions since the last
// check. Salt is conserved: every mix is an area-weighted mean.
void InitialRootZoneMix(TModelState& state, const TDataMod& data);

// Mixes, at the start of the time loop, the root zones of keys 1 … 4 that
// the initial mix has not mixed yet (polygons with farmers' responses), so
// that each root zone is mixed once for its key.
void StartRootZoneMix(TModelState& state);

} // namespace varnelux
