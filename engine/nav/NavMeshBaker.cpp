/*
 * Turns a list of boxes into a one-tile Detour mesh in a single call that keeps no state
 * afterwards. Boxes become triangles, which are rasterized into a height field; the cells an agent
 * can stand on are grouped into regions, traced as contours and cut into polygons for Detour. Each
 * stage reads the output of the one before, so their order is fixed. A failing stage returns at
 * once with an error text and a null mesh.
 */
#include "engine/nav/NavMeshBaker.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

// Quads of a box over NavBox corner indices (bit 0: +x, bit 1: +y, bit 2: +z), each cyclic.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

// Owns the intermediate Recast objects, so each early return in Bake frees what was allocated up
// to then. Detour copies what it needs, so all of it can go when Bake ends.
struct RecastScratch {
    rcContext ctx{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

}  // namespace

// Corner i takes its signs from its bits, the numbering kFaces relies on: with size (1, 0.1, 1),
// corner 6 has bits 1 and 2 set and lies at (-0.5, 0.05, 0.5) from the centre.
NavBox NavBox::FromLocal(const glm::mat4& m, const glm::vec3& center, const glm::vec3& size, bool walkable) {
    NavBox b;
    b.walkable = walkable;
    const glm::vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 local = center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        b.corners[i] = glm::vec3(m * glm::vec4(local, 1.f));
    }
    return b;
}

NavBakeResult NavMeshBaker::Bake(const std::vector<NavBox>& boxes, const NavBakeSettings& s) {
    NavBakeResult result;
    if (std::none_of(boxes.begin(), boxes.end(), [](const NavBox& b) { return b.walkable; })) {
        result.error = "no walkable area to bake";
        return result;
    }
    // Written as !(x > 0) so that NaN is refused along with 0 and negatives.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0)) {
        result.error = "cell size, cell height and agent height must be above 0";
        return result;
    }

    // Walkable boxes first, then obstacles, so an obstacle's top decides the area of the span it
    // merges into (see the merge threshold below).
    std::vector<float> verts;
    std::vector<int> walkTris, obstTris;
    std::vector<unsigned char> walkAreas;
    const float slopeCos = std::cos(std::clamp(s.agentMaxSlope, 0.f, 90.f) * 3.14159265f / 180.f);
    float bmin[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, bmax[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const NavBox& box : boxes) {
        const int base = static_cast<int>(verts.size() / 3);
        glm::vec3 centre(0.f);
        for (const glm::vec3& c : box.corners) {
            verts.insert(verts.end(), {c.x, c.y, c.z});
            centre += c * 0.125f;
            for (int a = 0; a < 3; ++a) {
                bmin[a] = std::min(bmin[a], c[a]);
                bmax[a] = std::max(bmax[a], c[a]);
            }
        }
        for (const auto& f : kFaces) {
            glm::vec3 faceCentre = (box.corners[f[0]] + box.corners[f[1]] + box.corners[f[2]] + box.corners[f[3]]) * 0.25f;
            // Upward faces are found by direction from the box centre, not by winding, which
            // differs between the kFaces quads. At 45 degrees slopeCos is about 0.707: the top of
            // a level box gives 1 and is walkable, its sides give 0. A box with no extent towards
            // the face has len 0, and the face stays unwalkable without a division by 0.
            glm::vec3 out = faceCentre - centre;
            const float len = glm::length(out);
            const bool up = len > 0 && out.y / len >= slopeCos;
            auto& tris = box.walkable ? walkTris : obstTris;
            tris.insert(tris.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
            if (box.walkable) walkAreas.insert(walkAreas.end(), 2, up ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounded against the agent: height and radius up, climb down. The defaults give 2.0 / 0.1 =
    // 20 cells of height, 0.4 / 0.1 = 4 of climb and 0.5 / 0.1666667 = 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    for (int a = 0; a < 3; ++a) {
        // One cell of border on x and z, because rcCalcGridSize rounds to whole cells and could
        // otherwise cut off the edge of the outermost box.
        cfg.bmin[a] = bmin[a] - (a == 1 ? 0.f : cfg.cs);
        cfg.bmax[a] = bmax[a] + (a == 1 ? 0.f : cfg.cs);
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastScratch r;
    const int nverts = static_cast<int>(verts.size() / 3);
    r.solid = rcAllocHeightfield();
    if (!r.solid || !rcCreateHeightfield(&r.ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        result.error = "could not make the height field";
        return result;
    }
    // Where spans overlap and their tops differ by at most walkableClimb, the walkable area wins,
    // so the unwalkable sides of a box do not erase its top in the cells they share.
    if (!rcRasterizeTriangles(&r.ctx, verts.data(), nverts, walkTris.data(), walkAreas.data(),
                              static_cast<int>(walkTris.size() / 3), *r.solid, cfg.walkableClimb)) {
        result.error = "could not rasterize the walkable areas";
        return result;
    }
    if (!obstTris.empty()) {
        std::vector<unsigned char> obstAreas(obstTris.size() / 3, RC_NULL_AREA);
        // Threshold 0: an obstacle lower than a step still blocks the floor it stands on.
        if (!rcRasterizeTriangles(&r.ctx, verts.data(), nverts, obstTris.data(), obstAreas.data(),
                                  static_cast<int>(obstTris.size() / 3), *r.solid, 0)) {
            result.error = "could not rasterize the obstacles";
            return result;
        }
    }
    // This filter can turn spans walkable, so it runs before the two that only take walkability
    // away.
    rcFilterLowHangingWalkableObstacles(&r.ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&r.ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&r.ctx, cfg.walkableHeight, *r.solid);

    r.chf = rcAllocCompactHeightfield();
    // The chain stops at the first failure. Erosion has to precede the distance field and the
    // regions, as both are computed from the areas it leaves.
    if (!r.chf || !rcBuildCompactHeightfield(&r.ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.chf) ||
        !rcErodeWalkableArea(&r.ctx, cfg.walkableRadius, *r.chf) || !rcBuildDistanceField(&r.ctx, *r.chf) ||
        !rcBuildRegions(&r.ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        result.error = "could not build the walkable regions";
        return result;
    }
    r.cset = rcAllocContourSet();
    r.pmesh = rcAllocPolyMesh();
    r.dmesh = rcAllocPolyMeshDetail();
    if (!r.cset || !rcBuildContours(&r.ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset) ||
        !r.pmesh || !rcBuildPolyMesh(&r.ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh) || !r.dmesh ||
        !rcBuildPolyMeshDetail(&r.ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.dmesh)) {
        result.error = "could not build the polygons";
        return result;
    }
    if (r.pmesh->npolys == 0) {
        result.error = "the walkable areas are all narrower than the agent";
        return result;
    }
    // Detour refuses 0xffff or more vertices in a tile; testing here gives a more useful message
    // than the failed build would.
    if (r.pmesh->nverts >= 0xffff) {
        result.error = "too many vertices for one tile (raise the cell size)";
        return result;
    }
    // The query filter in NavWorld includes flag 1 only, so a polygon left at 0 would not be found
    // by any query.
    for (int i = 0; i < r.pmesh->npolys; ++i) r.pmesh->flags[i] = r.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    p.verts = r.pmesh->verts;
    p.vertCount = r.pmesh->nverts;
    p.polys = r.pmesh->polys;
    p.polyAreas = r.pmesh->areas;
    p.polyFlags = r.pmesh->flags;
    p.polyCount = r.pmesh->npolys;
    p.nvp = r.pmesh->nvp;
    p.detailMeshes = r.dmesh->meshes;
    p.detailVerts = r.dmesh->verts;
    p.detailVertsCount = r.dmesh->nverts;
    p.detailTris = r.dmesh->tris;
    p.detailTriCount = r.dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, r.pmesh->bmin);
    rcVcopy(p.bmax, r.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        result.error = "could not make the navigation mesh data";
        return result;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands data to the mesh once init succeeds. After a failure data still
    // belongs to this function, so it is freed separately.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        result.error = "could not load the navigation mesh data";
        return result;
    }
    result.mesh = mesh;
    result.polygonCount = r.pmesh->npolys;
    return result;
}

}  // namespace engine
