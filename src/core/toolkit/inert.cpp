/*
 * Binds the sorting fields that a scene stores for a mesh.
 */
#include "core/toolkit/inert.h"

#include "engine/content/fields.h"

void MeshSpriteSorting::Bind(Fields& fields) { FIELDS(m_sortingOrder, m_sortingLayer, m_targetRenderer); }
