#!/usr/bin/env python3
"""Checks that the platform layers stand on each other without cycles.

A layer is a folder platform/<Layer>/; it depends on another when one of its
files includes "<Other>/<Header>". Its layer.cmake links exactly the layers
(qz_<Other>) it includes, so the libraries link in dependency order. Every
cycle is printed with the includes that make it, every undeclared or unused
link with its layer, and the status is then 1; --graph prints the graph.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]+)"', re.MULTILINE)
LINKED_LAYER = re.compile(r'\bqz_(\w+)')


def read_graph(platform):
    """Returns {layer: {other: [(file, header), ...]}} for the folder."""
    layers = sorted(d for d in os.listdir(platform)
                    if os.path.isdir(os.path.join(platform, d)))
    names = set(layers)
    graph = {layer: {} for layer in layers}
    for layer in layers:
        root = os.path.join(platform, layer)
        for folder, _, files in os.walk(root):
            for name in sorted(files):
                if not name.endswith(('.h', '.hpp', '.cpp', '.c')):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                for other, header in INCLUDE.findall(text):
                    if other in names and other != layer:
                        graph[layer].setdefault(other, []).append(
                            (os.path.relpath(path, platform), f'{other}/{header}'))
    return graph


def declared_links(platform, layer):
    """The layers a layer's layer.cmake links (qz_<Layer> outside comments)."""
    path = os.path.join(platform, layer, 'layer.cmake')
    if not os.path.exists(path):
        return set()
    with open(path, encoding='utf-8') as f:
        text = ''.join(line.split('#', 1)[0] + '\n' for line in f)
    return set(LINKED_LAYER.findall(text))


def link_faults(platform, graph):
    """Lines naming each layer whose declared links differ from its includes."""
    faults = []
    for layer in sorted(graph):
        declared = declared_links(platform, layer)
        included = set(graph[layer])
        for other in sorted(included - declared):
            file, header = graph[layer][other][0]
            faults.append(f'check-layers: {layer}/layer.cmake does not link qz_{other}, '
                          f'yet {file} includes "{header}"')
        for other in sorted(declared - included):
            faults.append(f'check-layers: {layer}/layer.cmake links qz_{other}, '
                          f'which no file of {layer} includes')
    return faults


def strongly_connected(graph):
    """Tarjan's components of more than one layer, each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def shortest_cycle(graph, part):
    """One shortest cycle through the component's first layer."""
    members = set(part)
    start = part[0]
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(graph[v]):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if w not in previous:
                previous[w] = v
                queue.append(w)
    return [start]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    platform = args[0] if args else os.path.join(here, '..', 'platform')
    graph = read_graph(platform)
    if '--graph' in sys.argv:
        for layer in sorted(graph):
            print(f'{layer}: {" ".join(sorted(graph[layer]))}')
    faults = link_faults(platform, graph)
    for fault in faults:
        print(fault)
    parts = strongly_connected(graph)
    if not parts and not faults:
        print(f'check-layers: {len(graph)} layers, no cycle, links as included')
        return 0
    for part in parts:
        cycle = shortest_cycle(graph, part)
        print(f'check-layers: cycle among {len(part)} layers: {" ".join(part)}')
        print(f'  for example {" -> ".join(cycle)}')
        for a, b in zip(cycle, cycle[1:]):
            file, header = graph[a][b][0]
            more = len(graph[a][b]) - 1
            print(f'    {file} includes "{header}"'
                  + (f' (and {more} more)' if more else ''))
    return 1


if __name__ == '__main__':
    sys.exit(main())
